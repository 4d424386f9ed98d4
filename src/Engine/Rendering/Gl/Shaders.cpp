/*
 * Assembles, compiles and caches one program for each combination of feature bits. The bits become
 * preprocessor values in front of shared sources, so unused work is gone before compilation. Use
 * looks a combination up, builds it if it is new and makes it current; the caller then sets
 * uniforms through the places in the returned Program.
 */
#include "Engine/Rendering/Gl/Shaders.h"

#include "Engine/Core/Error.h"

#include <GLES3/gl3.h>

#include <string>

namespace Engine::Gl {
namespace {

// In the order of the Feature bits, because Build takes a name's position as its bit.
constexpr std::array FeatureNames{"TEXTURED", "LIGHTMAPPED",       "GRID_LIT", "SPOT_LIT", "SKINNED",
                                  "EMISSIVE", "EMISSION_TEXTURED", "MASKED",   "SWOLLEN",  "FLAT_TINT"};

// Goes into both stages, with VARYING as `out` in one and `in` in the other, so that their
// interfaces agree. Grid light travels on its own only beside a spotlight, which has to be
// combined with it per pixel; otherwise the vertex shader multiplies it into the tint.
constexpr const char* Common = R"(
precision highp float;
#if FLAT_TINT
flat VARYING vec4 tint;
#else
VARYING vec4 tint;
#endif
#if TEXTURED || EMISSION_TEXTURED
VARYING vec2 uv;
#endif
#if LIGHTMAPPED
VARYING vec2 lightmapUv;
#elif GRID_LIT && SPOT_LIT
VARYING vec3 gridLight;
#endif
#if SPOT_LIT
VARYING vec3 fromSpot;
VARYING float spotFacing;
#endif
)";

// The locations follow the Attribute enum. Bones come as three rows of four and are transposed.
// Grid light weighs the faces by the squared normal, whose parts add up to 1: (0.6, 0.8, 0) takes
// 0.36 of `ambient[0]` and 0.64 of `ambient[2]`. The swelling is multiplied by w to cancel the
// later division, so an outline is equally wide at any distance.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aTint;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aLightmapUv;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec4 aJoints;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in vec3 aSmoothNormal;
uniform mat4 viewProjection, model;
uniform vec4 color;
uniform vec3 ambient[6], spotPosition;
uniform vec2 swell;
#if SKINNED
uniform mat3x4 bones[64];
#endif

void main() {
#if SKINNED
    ivec4 j = ivec4(aJoints);
    mat4x3 toWorld = transpose(bones[j.x] * aWeights.x + bones[j.y] * aWeights.y + bones[j.z] * aWeights.z +
                               bones[j.w] * aWeights.w);
#else
    mat4x3 toWorld = mat4x3(model);
#endif
    vec3 world = toWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(toWorld * vec4(aNormal, 0.0) + 1e-12);
    gl_Position = viewProjection * vec4(world, 1.0);
    tint = aTint * color;
#if TEXTURED || EMISSION_TEXTURED
    uv = aUv;
#endif
#if LIGHTMAPPED
    lightmapUv = aLightmapUv;
#elif GRID_LIT
    vec3 toward = max(normal, 0.0), away = min(normal, 0.0);
    toward *= toward;
    away *= away;
    vec3 light = toward.x * ambient[0] + away.x * ambient[1] + toward.y * ambient[2] + away.y * ambient[3] +
                 toward.z * ambient[4] + away.z * ambient[5];
#if SPOT_LIT
    gridLight = light;
#else
    tint.rgb *= light;
#endif
#endif
#if SPOT_LIT
    fromSpot = world - spotPosition;
    spotFacing = -dot(normal, fromSpot);
#endif
#if SWOLLEN
    vec2 outward = (viewProjection * vec4(toWorld * vec4(aSmoothNormal, 0.0), 0.0)).xy;
    gl_Position.xy += outward / (length(outward) + 1e-9) * swell * gl_Position.w;
    tint = color;
#endif
}
)";

// The lightmap is doubled because EncodeLightmap halved it. A spotlight fades with the square of
// the remaining range: at half the range, 0.25 is left. Light is encoded, so the beam is added to
// its square: 0.6 and a beam of 0.64 give 1.0. The roll-off begins at 0.75 and brings 1.25 down to
// 1.0.
constexpr const char* FragmentShader = R"(
uniform sampler2D baseTexture, lightmap, emissionTexture;
uniform vec3 emission, spotDirection;
uniform vec3 spotCone; // The cosines at which the light begins and is full, and 1 / range.
out vec4 pixel;

void main() {
    pixel = tint;
#if TEXTURED
    pixel *= texture(baseTexture, uv);
#endif
#if MASKED
    if (pixel.a < 0.5)
        discard;
#endif
#if LIGHTMAPPED
    vec3 light = texture(lightmap, lightmapUv).rgb * 2.0;
#elif GRID_LIT && SPOT_LIT
    vec3 light = gridLight;
#else
    vec3 light = vec3(1.0);
#endif
#if SPOT_LIT
    float squared = dot(fromSpot, fromSpot) + 1e-6, nearness = inversesqrt(squared);
    float reach = max(1.0 - squared * nearness * spotCone.z, 0.0);
    float beam = smoothstep(spotCone.x, spotCone.y, dot(fromSpot, spotDirection) * nearness) * reach * reach;
    beam *= clamp(0.35 + 0.65 * spotFacing * nearness, 0.0, 1.0);
    light = sqrt(light * light + vec3(1.5, 1.38, 1.1) * beam);
#endif
    pixel.rgb *= light;
#if EMISSION_TEXTURED
    pixel.rgb += emission * texture(emissionTexture, uv).rgb;
#elif EMISSIVE
    pixel.rgb += emission;
#endif
#if LIGHTMAPPED || GRID_LIT
    vec3 over = clamp(pixel.rgb - 0.75, 0.0, 0.5); // Highlights roll off instead of clipping.
    pixel.rgb -= over * over;
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is gone.
    glDeleteShader(shader);
    if (!compiled)
        throw Error("A shader does not compile: {}", log.data());
}

Program Build(unsigned features) {
    // The version has to be the first line of a shader, so the definitions come after it.
    std::string header = "#version 300 es\n";
    // Each name is defined, as 0 or 1, since the sources test values with `#if`. Features of 5
    // turn on TEXTURED and GRID_LIT.
    for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit)
        header += fmt::format("#define {} {}\n", FeatureNames[bit], features >> bit & 1);
    const GLuint id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, header + "#define VARYING out\n" + Common + VertexShader);
    Attach(id, GL_FRAGMENT_SHADER, header + "#define VARYING in\n" + Common + FragmentShader);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        throw Error("The shader with the features {:#x} does not link", features);

    // Gives -1 for a uniform that this combination lacks. OpenGL ignores values set there, so
    // callers need not check.
    const auto place = [id](const char* name) { return glGetUniformLocation(id, name); };
    // Samplers are set on the program in use and stay with it, so once is enough.
    glUseProgram(id);
    glUniform1i(place("baseTexture"), BaseUnit);
    glUniform1i(place("lightmap"), LightmapUnit);
    glUniform1i(place("emissionTexture"), EmissionUnit);
    return {id,
            place("viewProjection"),
            place("model"),
            place("bones"),
            place("color"),
            place("emission"),
            place("ambient"),
            place("spotPosition"),
            place("spotDirection"),
            place("spotCone"),
            place("swell")};
}

} // namespace

// Needs the OpenGL context to be still current.
Shaders::~Shaders() {
    for (const auto& [features, program] : _programs)
        glDeleteProgram(program.id);
}

const Program& Shaders::Use(unsigned features) {
    auto found = _programs.find(features);
    // A failed Build throws before anything is stored. References handed out earlier stay valid,
    // as a map does not move its entries.
    if (found == _programs.end())
        found = _programs.emplace(features, Build(features)).first;
    glUseProgram(found->second.id);
    return found->second;
}

} // namespace Engine::Gl
