#pragma once

#include "Engine/Rendering/Gl/OverlayPictures.h"
#include "Engine/Rendering/Gl/Resources.h"

#include <unordered_map>

namespace Engine {
class Camera;
}

namespace Engine::Gl {

/// Owns everything on the graphics card. It is made on first use, after the window, and so goes before it.
class Device : public virtual Object {
public:
    Device();

    void DrawCameras();
    /// An owner that gives its batch every frame lets one that stays the same be drawn from a picture of it.
    void DrawOverlay(const TriangleBatch& batch, const Object* owner);
    Bitmap ReadScreen();
    std::optional<Bitmap> ReadTarget(const RenderTexture& texture);
    void Finish();

    /// A renderer that draws on the processor and starts only on work that it has been handed.
    bool IsSoftware() const { return _isSoftware; }
    const Program& Use(unsigned features) { return _shaders.Use(features); }
    MeshBuffers& BuffersOf(const Mesh& mesh);
    void Bind(const Texture& texture, TextureUnit unit);
    /// With blending and depth as they are set. Only on the screen do the batch's clip rectangles count.
    void DrawBatch(const TriangleBatch& batch, const Mat4& toClip, Vec4 tint, bool onScreen);

private:
    template <class Resource>
    using Cache = std::unordered_map<Ref<const Object>, Resource>;

    void DrawToScreen(const Camera* camera);
    void ForgetDeadAssets();
    void Paint(OverlayPicture& picture, const TriangleBatch& batch);

    Shaders _shaders;
    BatchBuffers _batch;
    /// Keyed by tokens, not by the assets themselves: a reference to an asset would keep it loaded.
    Cache<MeshBuffers> _meshes;
    Cache<TextureObject> _textures;
    Cache<Target> _targets;
    std::optional<Target> _screenTarget;
    OverlayPictures _overlays;
    /// Where the target being drawn into lies on the screen, for clip rectangles in screen pixels.
    Vec2Int _clipOrigin{0};
    bool _isSoftware = false;
    unsigned _drawnRenderers = 0; ///< The renderers enabled by the last frame drawn.
};

} // namespace Engine::Gl
