#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/TriangleBatch.h"

#include <unordered_map>

namespace Engine::Gl {

/// An overlay's batch, drawn into a texture.
struct OverlayPicture {
    /// Holds colours multiplied by their alpha, so that it is blended onto the screen as it would have been drawn.
    Owned<RenderTexture> texture;
    /// In screen pixels.
    Rect area;
    /// The texture on the area.
    TriangleBatch quad;
    bool isPainted = false;
};

/// Pictures of overlays that look the same from one frame to the next. Each triangle and each draw costs a software
/// renderer dearly, so a batch that has not changed since the last frame is drawn once into a texture of the pixels
/// that it covers, and from then on shown as one quad until it changes.
class OverlayPictures {
public:
    /// The picture of the owner's batch, if it is drawn as it was last time; otherwise null, and it is to be drawn as
    /// it is. A picture that is not yet painted is to be painted with the batch.
    OverlayPicture* Steady(const Object& owner, const TriangleBatch& batch, Vec2Int screenSize);
    /// Lets go of the pictures that were not asked for since the last time.
    void Sweep();

private:
    struct Entry {
        TriangleBatch batch;
        std::vector<unsigned> revisions; ///< Of the batch's textures, run by run.
        Vec2Int screenSize{0};
        OverlayPicture picture;
        bool isSteady = false; ///< Whether the picture shows the batch.
        bool isUsed = true;
    };

    std::unordered_map<Ref<const Object>, Entry> _entries;
};

} // namespace Engine::Gl
