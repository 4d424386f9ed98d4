/*
 * Decodes UTF-8, measures characters in ems and draws them with FreeType into one shared atlas.
 * Advance and Render both ask Faces::Find for a face and a glyph index, then cache the result
 * under their key. Render packs new glyphs in rows and sets _full when one does not fit. Recycle
 * then empties the atlas and the glyph cache together, since every cached uv refers to the old
 * picture.
 */
#include "Engine/UI/Font.h"

#include "FontFiles.h"

#include <bit>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr Vec2Int AtlasSize{1024, 1024};
constexpr int LargestAtlas = 4096;
constexpr Pixel Blank{255, 255, 255, 0};
/// The face after those of the `Font` values.
constexpr std::size_t HeadingCyrillic = 3;

} // namespace

// The leading ones of the first byte give the length. C3 A9 has two, so C3 keeps the bits 3, and 3
// << 6 | 0x29 makes E9.
std::u32string DecodeUtf8(std::string_view text) {
    static constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            characters += length == 0 ? lead : Replacement;
            continue;
        }
        char32_t code = lead & (0x7Fu >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, so it can start the next
        // character.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[at++] & 0x3F);
        // Rejects cut-off sequences, codes that fit a shorter form, and the surrogates D800 to
        // DFFF, which give 1B when shifted right by 11.
        const bool sound = read == length && code >= Smallest[length] && code <= 0x10FFFF && (code >> 11) != 0x1B;
        characters += sound ? code : Replacement;
    }
    return characters;
}

struct Fonts::Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    // Closing the library frees its faces too, so they are not released one by one.
    std::array<FT_Face, std::size(FontFiles)> faces{};

    Faces() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0)
            throw Error("FreeType could not be started");
        library.reset(started);
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (FT_New_Face(started, FontFiles[i], 0, &faces[i]) != 0)
                throw Error("The font {} could not be read", FontFiles[i]);
    }

    /// The body face stands in for one that lacks the character. Headings take their Cyrillic from a face of
    /// their own.
    std::pair<FT_Face, FT_UInt> Find(Font font, char32_t character) const {
        const bool isCyrillic = character >= 0x0400 && character <= 0x052F;
        const FT_Face own =
            font == Font::Heading && isCyrillic ? faces[HeadingCyrillic] : faces[static_cast<int>(font)];
        // Index 0 means that the face lacks the character, so the search goes on.
        for (FT_Face face : {own, faces[0]})
            if (const FT_UInt index = FT_Get_Char_Index(face, character))
                return {face, index};
        return {faces[0], FT_Get_Char_Index(faces[0], Replacement)};
    }
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {
    _atlas->mipmaps = false;
}

// Defined here because Faces is incomplete in the header.
Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t character) {
    // A glyph that fails to load stays cached with an advance of 0.
    const auto [known, isNew] = _advances.try_emplace({font, character}, 0);
    if (isNew) {
        const auto [face, index] = _faces->Find(font, character);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0)
            known->second = float(face->glyph->advance.x) / float(face->units_per_EM);
    }
    return known->second;
}

// The reference survives later insertions into the map, but not Recycle.
const Fonts::Glyph& Fonts::Render(Font font, char32_t character, int pixelSize) {
    const auto [known, isNew] = _glyphs.try_emplace({font, character, pixelSize});
    Glyph& glyph = known->second;
    if (!isNew)
        return glyph;
    const auto [face, index] = _faces->Find(font, character);
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return glyph;

    Bitmap& atlas = _atlas->Edit();
    if (atlas.pixels.empty())
        atlas = Bitmap(AtlasSize, Blank);
    const FT_Bitmap& drawn = face->glyph->bitmap;
    const Vec2Int size(drawn.width, drawn.rows);
    if (_pen.x + size.x >= atlas.size.x)
        _pen = {1, _pen.y + std::exchange(_rowHeight, 0) + 1};
    // The glyph stays cached with an empty area until Recycle clears it.
    if (_pen.y + size.y >= atlas.size.y) {
        _full = true;
        return glyph;
    }
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            atlas.At(_pen.x + x, _pen.y + y).a = drawn.buffer[y * drawn.pitch + x];

    // The y axis points up: a top of 10 with 12 rows puts the bottom at -2. So area.min is the
    // glyph's bottom left, while uv.min is its top left.
    const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y);
    glyph = {{corner, corner + Vec2(size)}, {Vec2(_pen) / Vec2(atlas.size), Vec2(_pen + size) / Vec2(atlas.size)}};
    _pen.x += size.x + 1;
    _rowHeight = std::max(_rowHeight, size.y);
    return glyph;
}

void Fonts::Recycle() {
    if (!std::exchange(_full, false))
        return;
    // The sides double from 1024 to 2048 to 4096 and then stay. Advances are kept, as they depend
    // on neither pixel size nor atlas.
    _atlas->Edit() = Bitmap(glm::min(_atlas->Size() * 2, LargestAtlas), Blank);
    _glyphs.clear();
    _pen = Vec2Int(1);
    _rowHeight = 0;
}

} // namespace Engine
