#include "Engine/Rendering/Gl/CameraPass.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Rendering/Visibility.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Engine::Gl {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

struct Spot {
    Vec3 position, direction, cone;

    static std::optional<Spot> Current() {
        const ShaderValues& values = GlobalShaderValues();
        const float range = values.GetFloat(ShaderProperty::SpotRange);
        const float half = values.GetFloat(ShaderProperty::SpotAngle) * DegToRad / 2;
        if (range < 0.1f || half < 0.01f)
            return std::nullopt;
        const float solid = 1 - std::clamp(values.GetFloat(ShaderProperty::Falloff) / range, 0.05f, 1.0f);
        return Spot{values.GetVector(ShaderProperty::SpotPosition),
                    values.GetVector(ShaderProperty::SpotDirection),
                    {std::cos(half), std::cos(half * solid), 1 / range}};
    }
};

class CameraPass {
public:
    CameraPass(Device& device, const Camera& camera, RowOrder rows)
        : _device(device), _camera(camera), _flipped(rows == RowOrder::TopFirst),
          _toClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
          _toTarget(glm::scale(Mat4(1), {1, _flipped ? -1 : 1, 1}) * _toClip),
          _spot(camera.studioLight ? std::nullopt : Spot::Current()), _visibility(_toClip) {}

    void Draw() {
        // Cleared and handed over first, so that a software renderer's threads clear while the frame is sorted.
        const Color& background = _camera.background;
        glDepthMask(GL_TRUE);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        HandOver();
        Collect();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // The nearest parts are seldom hidden, so they go before anything is known to hide anything: a software
        // renderer's threads draw them while the walls and floors are drawn into the occlusion picture.
        for (std::size_t index = 0; index < _solid.size(); ++index) {
            if (index == UnoccludedParts)
                AddOccluders();
            DrawPart(_solid[index]);
            if (IsHandedOverAfter(index + 1))
                HandOver();
        }
        if (_solid.size() <= UnoccludedParts)
            AddOccluders();
        HandOver();

        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        for (const Item& item : _transparent)
            item.batch ? DrawBatch(*item.batch) : DrawPart(item);
        for (const Outline* outline : Subsystem<RenderWorld>().outlines)
            DrawOutline(*outline);
        HandOver();
    }

private:
    /// One part of a mesh, or a batch.
    struct Item {
        float distance;
        std::size_t order;
        Bounds bounds;
        Vec3 centre;
        const MeshRenderer* mesh = nullptr;
        std::size_t part = 0;
        BatchRenderer* batch = nullptr;
    };

    /// A software renderer draws only what it has been handed, so it is handed the frame in pieces and draws each
    /// while the next is sent. Left to pile up, a whole frame also made it stop to finish everything when yet
    /// another texture came in. The first pieces are smaller: the nearest parts come first and fill most of the
    /// screen, and its threads are better set to work on them while the rest is still being sent.
    static bool IsHandedOverAfter(std::size_t parts) {
        constexpr std::size_t PartsPerHandOver = 16;
        return parts == UnoccludedParts || parts == 8 || parts % PartsPerHandOver == 0;
    }
    static constexpr std::size_t UnoccludedParts = 4;

    void HandOver() const {
        if (_device.IsSoftware())
            glFlush();
    }

    bool Shows(const Renderer& renderer) const {
        return renderer.IsActiveAndEnabled() && _camera.cullingMask.Contains(renderer.Owner().GetLayer());
    }

    const Material& MaterialOf(const MeshRenderer& renderer, std::size_t part) const {
        const auto& materials = renderer.Materials();
        return part < materials.size() && materials[part] ? *materials[part] : _plain;
    }

    void AddOccluders() {
        for (const Renderer* renderer : Subsystem<RenderWorld>().renderers) {
            const auto* baked = dynamic_cast<const MeshRenderer*>(renderer);
            if (!baked || !baked->Lightmap() || !baked->GetMesh() || !Shows(*baked))
                continue;
            // Asked for even when out of view, so that a whole level reaches the card in its first frame.
            const MeshBuffers& buffers = _device.BuffersOf(*baked->GetMesh());
            if (!_visibility.Sees(baked->WorldBounds()))
                continue;
            const Mat4 toClip = _toClip * baked->Owner().LocalToWorld();
            for (std::size_t part = 0; part < baked->GetMesh()->Data().parts.size(); ++part)
                if (MaterialOf(*baked, part).alphaMode == AlphaMode::Opaque)
                    for (const Visibility::Triangle& triangle : buffers.OccludersOf(part))
                        _visibility.AddOccluder(triangle, toClip);
        }
    }

    void Collect() {
        const Vec3 eye = _camera.Owner().Position();
        std::size_t order = 0;
        for (Renderer* renderer : Subsystem<RenderWorld>().renderers) {
            if (!Shows(*renderer))
                continue;
            const Bounds bounds = renderer->WorldBounds();
            const Vec3 centre = bounds.Center();
            const auto* mesh = dynamic_cast<MeshRenderer*>(renderer);
            if (auto* batch = mesh ? nullptr : dynamic_cast<BatchRenderer*>(renderer))
                _transparent.push_back(
                    {batch->onTop ? 0 : -glm::distance(eye, centre), order++, bounds, centre, nullptr, 0, batch});
            // Nothing is known to hide anything yet: only what is out of view is left out here.
            if (!mesh || !mesh->GetMesh() || !_visibility.IsInView(bounds))
                continue;
            const float nearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
            // Of the things around the eye, the smaller hide the larger: a room hides the sky.
            const float distance = nearest + 0.1f * glm::length(bounds.Size());
            for (std::size_t part = 0; part < mesh->GetMesh()->Data().parts.size(); ++part) {
                if (MaterialOf(*mesh, part).alphaMode == AlphaMode::Blend)
                    _transparent.push_back({-glm::distance(eye, centre), order++, bounds, centre, mesh, part});
                else
                    _solid.push_back({distance, order++, bounds, centre, mesh, part});
            }
        }
        for (auto* items : {&_solid, &_transparent})
            std::ranges::sort(*items, {}, [](const Item& item) { return std::pair(item.distance, item.order); });
    }

    AmbientCube LightAt(Vec3 position) const {
        AmbientCube light = _camera.studioLight ? Lighting::Studio() : Lighting::At(position);
        for (Vec3& face : light)
            face = Encode(face);
        return light;
    }

    /// Makes the renderer's mesh and a program current, and gives the program the pose.
    const Program& Begin(const MeshRenderer& renderer, unsigned features) {
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        const Program& program = _device.Use(features | (skinned ? Skinned : 0u));
        const Mat4& toWorld = renderer.Owner().LocalToWorld();
        _device.BuffersOf(*renderer.GetMesh()).Bind(renderer.MorphWeights());
        glFrontFace((glm::determinant(Mat3(toWorld)) < 0) == _flipped ? GL_CW : GL_CCW);
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(_toTarget));
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(toWorld));
        if (skinned) {
            std::vector<glm::mat3x4> bones;
            for (const Mat4& bone : skinned->BoneMatrices())
                bones.emplace_back(glm::transpose(bone));
            glUniformMatrix3x4fv(program.bones, static_cast<GLsizei>(bones.size()), GL_FALSE,
                                 glm::value_ptr(bones.front()));
        }
        return program;
    }

    /// Binds the material's textures, and says what its shader has to do.
    unsigned BindSurface(const MeshRenderer& renderer, const Material& material) {
        unsigned features = material.alphaMode == AlphaMode::Mask ? Masked : 0u;
        const auto bind = [&](const Ref<Texture>& texture, TextureUnit unit, Feature feature) {
            if (texture) {
                _device.Bind(*texture, unit);
                features |= feature;
            }
        };
        bind(material.texture, BaseUnit, Textured);
        bind(material.emissionTexture, EmissionUnit, EmissionTextured);
        if (Vec3(material.emission.ToVec4()) != Vec3(0))
            features |= Emissive;
        if (material.unlit)
            return features;
        bind(renderer.Lightmap(), LightmapUnit, Lightmapped);
        return features | (renderer.Lightmap() ? 0u : GridLit) | (_spot ? SpotLit : 0u);
    }

    /// A colour that is the same at a triangle's three corners is taken from one of them, not blended across it,
    /// which saves a software renderer that work for each triangle and each pixel. Light from the grid without the
    /// spot is worked out at the corners, and is blended.
    unsigned WithTint(const MeshRenderer& renderer, unsigned features) {
        const bool lightAtCorners = (features & GridLit) && !(features & SpotLit);
        return features | (!lightAtCorners && _device.BuffersOf(*renderer.GetMesh()).HasFlatTints() ? FlatTint : 0u);
    }

    void DrawPart(const Item& item) {
        if (!_visibility.Sees(item.bounds))
            return;
        const MeshRenderer& renderer = *item.mesh;
        const std::vector<Range> ranges = VisibleRanges(renderer, item.part);
        if (ranges.empty())
            return;
        const Material& material = MaterialOf(renderer, item.part);
        const unsigned features = WithTint(renderer, BindSurface(renderer, material));
        const Program& program = Begin(renderer, features);
        const Color color = material.color.WithAlpha(material.color.a * material.GetFloat(ShaderProperty::Alpha, 1));
        glUniform4f(program.color, color.r, color.g, color.b, color.a);
        glUniform3f(program.emission, material.emission.r, material.emission.g, material.emission.b);
        if (features & GridLit)
            glUniform3fv(program.ambient, 6, glm::value_ptr(LightAt(item.centre).front()));
        if (_spot) {
            glUniform3fv(program.spotPosition, 1, glm::value_ptr(_spot->position));
            glUniform3fv(program.spotDirection, 1, glm::value_ptr(_spot->direction));
            glUniform3fv(program.spotCone, 1, glm::value_ptr(_spot->cone));
        }
        glEnable(GL_DEPTH_TEST);
        Switch(GL_CULL_FACE, !material.doubleSided);
        for (const auto& [first, count] : ranges)
            DrawTriangles(first, count);
    }

    using Range = std::pair<std::uint32_t, std::uint32_t>;

    /// A mesh that keeps its shape is culled piece by piece, wherever it stands: a software renderer pays for every
    /// triangle it is sent. Bones and morph targets move the pieces away from their boxes.
    std::vector<Range> VisibleRanges(const MeshRenderer& renderer, std::size_t part) {
        const Mesh& mesh = *renderer.GetMesh();
        if (dynamic_cast<const SkinnedMeshRenderer*>(&renderer) || !mesh.Data().morphs.empty())
            return {{mesh.Data().parts[part].first, mesh.Data().parts[part].count}};
        std::vector<Range> ranges;
        const Mat4 toClip = _toClip * renderer.Owner().LocalToWorld();
        const MeshBuffers::Clusters& clusters = _device.BuffersOf(mesh).ClustersOf(part);
        for (const MeshBuffers::Group& group : clusters.groups) {
            if (!_visibility.Sees(group.bounds, toClip))
                continue;
            for (std::size_t index = group.begin; index < group.end; ++index) {
                const MeshBuffers::Cluster& cluster = clusters.clusters[index];
                if (group.end - group.begin > 1 && !_visibility.Sees(cluster.bounds, toClip))
                    continue;
                if (ranges.empty() || ranges.back().first + ranges.back().second != cluster.first)
                    ranges.emplace_back(cluster.first, 0);
                ranges.back().second += cluster.count;
            }
        }
        return ranges;
    }

    void DrawBatch(BatchRenderer& renderer) {
        const Mat4 toWorld = renderer.Prepare(_camera.Owner());
        if (!renderer.onTop && !SeesBatch(renderer.Batch(), toWorld))
            return;
        Vec3 light(1);
        if (renderer.lit) {
            const AmbientCube cube = LightAt(renderer.Owner().Position());
            light = glm::min((cube[0] + cube[1] + cube[2] + cube[3] + cube[4] + cube[5]) / 6.0f, 1.0f);
        }
        glDisable(GL_CULL_FACE);
        Switch(GL_DEPTH_TEST, !renderer.onTop);
        _device.DrawBatch(renderer.Batch(), _toTarget * toWorld, Vec4(light, 1), false);
    }

    /// A batch has no box of its own: one is made around its corners as they are now.
    bool SeesBatch(const TriangleBatch& batch, const Mat4& toWorld) const {
        if (batch.IsEmpty())
            return false;
        const std::vector<TriangleBatch::Vertex>& corners = batch.Vertices();
        Bounds bounds{corners.front().position, corners.front().position};
        for (const TriangleBatch::Vertex& corner : corners)
            bounds.Include(corner.position);
        return _visibility.Sees(bounds, _toClip * toWorld);
    }

    /// Marks the meshes' own pixels in the stencil, then draws them swollen wherever there is no mark.
    void DrawOutline(const Outline& outline) {
        RefList<MeshRenderer> renderers = outline.Owner().GetComponentsInChildren<MeshRenderer>();
        std::erase_if(renderers, [&](const Ref<MeshRenderer>& each) {
            return !Shows(*each) || !each->GetMesh() || !_visibility.IsInView(each->WorldBounds());
        });
        const Vec2 screen = _camera.PixelSize();
        const Vec2 swell = Vec2(screen.y / screen.x, 1) * outline.width / 360.0f;
        glDisable(GL_CULL_FACE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, ++_outlineMark, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (const bool swollen : {false, true}) {
            glColorMask(swollen, swollen, swollen, swollen);
            Switch(GL_DEPTH_TEST, swollen && !outline.throughWalls);
            for (const Ref<MeshRenderer>& renderer : renderers) {
                const Program& program = Begin(*renderer, Swollen);
                _device.BuffersOf(*renderer->GetMesh()).AddSmoothNormals();
                glUniform4fv(program.color, 1, glm::value_ptr(outline.color.ToVec4()));
                glUniform2fv(program.swell, 1, glm::value_ptr(swollen ? swell : Vec2(0)));
                DrawTriangles(0, static_cast<std::uint32_t>(renderer->GetMesh()->Data().indices.size()));
            }
        }
        glDisable(GL_STENCIL_TEST);
    }

    Device& _device;
    const Camera& _camera;
    bool _flipped;
    Mat4 _toClip;
    Mat4 _toTarget;
    std::optional<Spot> _spot;
    Visibility _visibility;
    Material _plain;
    std::vector<Item> _solid;
    std::vector<Item> _transparent;
    int _outlineMark = 0;
};

} // namespace

void DrawCamera(Device& device, const Camera& camera, RowOrder rows) {
    CameraPass(device, camera, rows).Draw();
}

} // namespace Engine::Gl
