#pragma once

#include "Engine/Assets/Picture.h"
#include "Engine/Core/Type.h"

namespace Engine {

struct Material;

/// A picture to draw with: a .png or .jpg file, or one made at run time. Coordinates start at its top left.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    static Owned<Texture> Import(const AssetSource& source);
    /// Starts decoding a texture's file on another thread, so that an import of it later in the frame finds it ready
    /// and a level's pictures are decoded side by side. Ignored for one that is loaded or cannot be read.
    static void Prefetch(const std::string& path);

    virtual Vec2Int Size() const { return _bitmap.size; }
    const Bitmap& Pixels() const { return _bitmap; }
    /// The pixels, to change or replace them; they are sent to the graphics card again before the next use.
    Bitmap& Edit() {
        ++_revision;
        return _bitmap;
    }
    unsigned Revision() const { return _revision; }
    /// The smaller copies that it is drawn with from afar, each half the one before down to one pixel, blended as a
    /// linear filter samples the one before. They are made now unless they were made ahead, and not kept.
    std::vector<Bitmap> TakeMipmaps() const;
    /// Makes them for the pixels as they are, on whichever thread decodes the texture.
    void MakeMipmaps();

    /// Set these before the first use. A glyph atlas wants neither.
    bool mipmaps = true;
    bool repeats = false;

    /// Lives as long as the asset does; unlike a reference to the asset, one to this does not keep it loaded.
    const Object& Token() const { return _token; }

private:
    Object _token;
    Bitmap _bitmap;
    unsigned _revision = 1;
    mutable std::vector<Bitmap> _mipmaps;
    mutable unsigned _mipmapsRevision = 0;
};

/// A texture that a camera or a brush material draws into.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture() { mipmaps = false; }
    explicit RenderTexture(Vec2Int pixels) : RenderTexture() { size = pixels; }

    Vec2Int Size() const override { return size; }

    /// Fills it with its initial colour.
    void Initialize();
    /// Lets the update material draw: a round white dab, "_BrushWidth" in radius, at "_DrawPosition" (both in texture
    /// coordinates). Brushes work in main memory, so painting needs no window.
    void Update();
    const Ref<Material>& UpdateMaterial() const { return updateMaterial; }
    /// What has been drawn into it.
    Bitmap ReadBack() const;

private:
    Vec2Int size{256};
    Color initialColor{0, 0, 0, 0};
    Ref<Material> updateMaterial;
};

} // namespace Engine
