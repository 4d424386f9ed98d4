/*
 * Draws one fixed full-screen quad over and over with raw OpenGL calls and returns how long each
 * pass took. The program is built and made current first, since the texture setup writes its
 * uniforms; then the state that could alter or skip pixels is reset, and the timed loop runs.
 * Errors are read once, after the loop, so that checking them costs no pass any time.
 */
#include "Floor.h"

#include "Engine/Core/Error.h"

#include <GLES3/gl3.h>

#include <random>

namespace Bench {
namespace {

// Needs no vertex buffer: the IDs 0 to 3 give the uv corners (0,0), (1,0), (0,1) and (1,1), which
// the strip joins into a quad from -1 to 1.
constexpr const char* VertexShader = R"(#version 300 es
out vec2 uv;
out vec3 fromLight;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    fromLight = vec3(uv * 2.0 - 1.0, 2.0);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The spot fades with angle and distance. At the centre fromLight is (0,0,2), so squared is 4, the
// cone term clamps to 1 and spot is 1/5. At a corner the cosine is about 0.82, below 0.85, so spot
// is 0.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D base, lightmap;
in vec2 uv;
in vec3 fromLight;
out vec4 color;
void main() {
    float squared = dot(fromLight, fromLight);
    float spot = clamp((fromLight.z * inversesqrt(squared) - 0.85) * 10.0, 0.0, 1.0) / (1.0 + squared);
    color = vec4(texture(base, uv).rgb * (texture(lightmap, uv).rgb + spot), 1.0);
})";

GLuint UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, std::pair{GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    return program;
}

// The unit also seeds the generator, so the two textures differ from each other but are the same
// in every run. The program must be current, because glUniform1i writes to the one in use.
void BindNoise(GLuint program, const char* sampler, int unit) {
    constexpr int Side = 512;
    std::vector<std::uint32_t> pixels(std::size_t{Side} * Side);
    std::ranges::generate(pixels, std::mt19937(unit));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter expects mipmaps. With only level 0 uploaded, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glUniform1i(glGetUniformLocation(program, sampler), unit);
}

} // namespace

Samples MeasureFloor(Engine::Vec2Int screenSize) {
    constexpr int Passes = 3000; // Some seconds, so that a busy moment cannot move the median.
    const GLuint program = UseProgram();
    BindNoise(program, "base", 0);
    BindNoise(program, "lightmap", 1);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(capability);

    Samples passes;
    while (passes.size() < Passes) {
        const Stopwatch pass;
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Blocks until the pass is really drawn; otherwise the stopwatch would time only the
        // queueing of the call.
        glFinish();
        passes.push_back(pass.Milliseconds());
    }
    // A shader that does not compile shows up here too: linking fails, and glUseProgram then
    // records an error that stays until it is read.
    if (const GLenum error = glGetError())
        throw Engine::Error("The reference pass was not drawn: OpenGL error {:#x}", error);
    return passes;
}

} // namespace Bench
