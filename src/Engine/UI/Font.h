#pragma once

#include "Engine/Rendering/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Engine {

enum class Font { Body, Bold, Heading };

/// Each faulty sequence becomes a replacement mark.
std::u32string DecodeUtf8(std::string_view text);

/// The typefaces, and one atlas of their glyphs at the pixel sizes in use. Measures are in ems and need no window.
class Fonts : public virtual Object {
public:
    struct Glyph {
        Rect area; ///< In pixels from the pen.
        Rect uv;
    };

    Fonts();
    ~Fonts() override;

    float Advance(Font font, char32_t character);
    const Glyph& Render(Font font, char32_t character, int pixelSize);
    Ref<Texture> Atlas() const { return _atlas.get(); }
    /// Empties an atlas that has run full. Call it between pictures, when no batch refers to it.
    void Recycle();

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::map<std::pair<Font, char32_t>, float> _advances;
    std::map<std::tuple<Font, char32_t, int>, Glyph> _glyphs;
    Owned<Texture> _atlas = MakeOwned<Texture>();
    Vec2Int _pen{1};
    int _rowHeight = 0;
    bool _full = false;
};

} // namespace Engine
