/*
 * Draws the cameras into their textures and onto the screen, then lays flat triangle batches over
 * the result, and keeps the buffers, textures and targets that this needs between frames.
 * DrawCameras drops what belongs to dead assets, fills the cameras' textures and ends with the
 * main camera. DrawOverlay draws its batch directly, or shows a picture of it that Paint has
 * filled first. Both kinds of drawing go through DrawBatch, which relies on the blending and depth
 * state that its caller has set. A texture that has been drawn into is found among the targets,
 * under the same token that names it elsewhere.
 */
#include "Engine/Rendering/Gl/Device.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gl/CameraPass.h"
#include "Engine/Rendering/RenderWorld.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine::Gl {
namespace {

constexpr int SmoothSamples = 4;

struct Quality {
    float resolution;
    int samples;
    int softwareSamples; ///< Smooth edges cost a graphics card little, and a software renderer half its speed.
};
constexpr std::array<Quality, 3> Qualities{{{0.5f, 0, 0}, {1, SmoothSamples, 0}, {1, SmoothSamples, SmoothSamples}}};

// Depth testing and culling are switched off because a camera pass may leave them on, and flat
// batches need neither.
void BeginScreen() {
    const Vec2Int size = Screen::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Depth is scaled to zero, so no vertex is cut off by the near or far plane. Over an area from 0
// to 800, x = 200 lands at 2 * 200 / 800 - 1 = -0.5.
Mat4 FlatProjection(const Rect& area) {
    return glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y) * glm::scale(Mat4(1), {1, 1, 0});
}

void SetFlat(const Program& program, const Mat4& toClip, Vec4 tint) {
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(Mat4(1)));
    glUniform4fv(program.color, 1, glm::value_ptr(tint));
}

} // namespace

Device::Device() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* software : {"llvmpipe", "softpipe"})
        _isSoftware = _isSoftware || (name && std::string_view(name).starts_with(software));
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where weighting it by itself would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::DrawCameras() {
    ForgetDeadAssets();
    _overlays.Sweep();
    const auto& world = Subsystem<RenderWorld>();
    // The exchange comes first in the condition, so the new count is stored whether or not the
    // frame is skipped. A covered screen is still drawn once after more renderers are enabled.
    if (std::exchange(_drawnRenderers, world.enabledRenderers) == world.enabledRenderers && world.screenCovered)
        return;
    for (const Camera* camera : world.cameras) {
        if (const RenderTexture* texture = camera->targetTexture.Get()) {
            // An existing target is returned as it is; the size and samples count only when the
            // token is new.
            const Target& target = _targets.try_emplace(texture->Token(), texture->Size(), SmoothSamples).first->second;
            target.Begin();
            DrawCamera(*this, *camera, RowOrder::TopFirst);
            target.End();
        }
    }
    DrawToScreen(Camera::Main().Get());
}

void Device::DrawToScreen(const Camera* camera) {
    const Quality& quality = Qualities.at(Subsystem<RenderWorld>().quality);
    const int samples = _isSoftware ? quality.softwareSamples : quality.samples;
    BeginScreen();
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Drawing straight to the screen needs full resolution and no smoothing. The middle quality
    // gets here only with a software renderer, whose samples are 0; the lowest never does, as its
    // resolution is 0.5.
    if (samples == 0 && quality.resolution == 1) {
        _screenTarget.reset();
        DrawCamera(*this, *camera, RowOrder::BottomFirst);
        return;
    }

    const Vec2Int size = glm::ceil(Screen::Size() * quality.resolution);
    if (!_screenTarget || !_screenTarget->Is(size, samples))
        _screenTarget.emplace(size, samples);
    _screenTarget->Begin();
    DrawCamera(*this, *camera, RowOrder::BottomFirst);
    _screenTarget->End();
    _screenTarget->CopyToScreen(Screen::Size());
}

void Device::DrawOverlay(const TriangleBatch& batch, const Object* owner) {
    const Vec2Int screenSize = Screen::Size();
    OverlayPicture* picture = owner ? _overlays.Steady(*owner, batch, screenSize) : nullptr;
    // Painting binds another framebuffer and viewport, so it has to come before BeginScreen.
    if (picture && !picture->isPainted)
        Paint(*picture, batch);
    BeginScreen();
    glEnable(GL_BLEND);
    const Mat4 toScreen = FlatProjection({{0, 0}, screenSize});
    if (!picture)
        return DrawBatch(batch, toScreen, Vec4(1), true);
    // The picture's colours already carry their alpha: 0.8 at alpha 0.5 is stored as 0.4, and the
    // usual factors would halve it again to 0.2. The usual ones are put back afterwards, since
    // they are otherwise set only in the constructor.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatch(picture->quad, toScreen, Vec4(1), true);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Device::Paint(OverlayPicture& picture, const TriangleBatch& batch) {
    const Target& target = _targets.try_emplace(picture.texture->Token(), picture.texture->Size(), 0).first->second;
    target.Begin();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Blending onto nothing leaves colours multiplied by their alpha, and the alpha that covers what lies below.
    _clipOrigin = picture.area.min;
    DrawBatch(batch, FlatProjection(picture.area), Vec4(1), true);
    // Batches drawn straight to the screen subtract the origin too, so it must be zero again.
    _clipOrigin = Vec2Int(0);
    picture.isPainted = true;
}

void Device::DrawBatch(const TriangleBatch& batch, const Mat4& toClip, Vec4 tint, bool onScreen) {
    if (batch.IsEmpty())
        return;
    _batch.Bind(batch);
    for (const TriangleBatch::Run& run : batch.Runs()) {
        if (run.texture)
            Bind(*run.texture, BaseUnit);
        SetFlat(Use(run.texture ? Textured : 0u), toClip, tint);
        if (onScreen && run.clip) {
            const Vec2Int min = glm::round(run.clip->min);
            // A rectangle turned inside out becomes an empty one, because glScissor rejects
            // negative sizes and would keep the previous box.
            const Vec2Int size = glm::max(Vec2Int(glm::round(run.clip->max)) - min, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(min.x - _clipOrigin.x, min.y - _clipOrigin.y, size.x, size.y);
        }
        DrawTriangles(run.first, run.count);
        // Left on, the scissor would also cut runs that have no clip, and later clears.
        glDisable(GL_SCISSOR_TEST);
    }
}

// Buffers are made on the first request. The reference outlasts later insertions, as an
// unordered_map does not move its elements, and ends when ForgetDeadAssets erases the entry.
MeshBuffers& Device::BuffersOf(const Mesh& mesh) {
    return _meshes.try_emplace(mesh.Token(), mesh.Data()).first->second;
}

void Device::Bind(const Texture& texture, TextureUnit unit) {
    if (const auto target = _targets.find(texture.Token()); target != _targets.end())
        target->second.BindPicture(unit);
    else
        _textures[texture.Token()].Bind(texture, unit, Subsystem<RenderWorld>().quality);
}

void Device::ForgetDeadAssets() {
    const auto isDead = [](const auto& entry) { return !entry.first; };
    std::erase_if(_meshes, isDead);
    std::erase_if(_textures, isDead);
    std::erase_if(_targets, isDead);
}

Bitmap Device::ReadScreen() {
    BeginScreen();
    Bitmap bitmap = ReadPixels(Screen::Size());
    // Rows are swapped in pairs from the outside in: of five rows, 0 trades with 4 and 1 with 3,
    // while the middle one stays.
    for (int y = 0; y < bitmap.size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, bitmap.size.y - 1 - y));
    // Blending leaves its own alpha in the framebuffer, which would make the bitmap partly
    // transparent.
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

// Gives nothing for a texture that has no target, which is made when it is first drawn into.
std::optional<Bitmap> Device::ReadTarget(const RenderTexture& texture) {
    const auto target = _targets.find(texture.Token());
    return target == _targets.end() ? std::nullopt : std::optional(target->second.Read());
}

void Device::Finish() {
    glFinish();
}

} // namespace Engine::Gl
