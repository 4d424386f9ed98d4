/*
 * Breaks text into lines, finds a size at which they fit, and adds a quad for each visible glyph
 * to a batch. Wrap measures in ems, so callers divide a width by the text size going in and
 * multiply by it coming out. Draw keeps the fitted size and the lines until the rectangle's size
 * changes or SetText resets _box, because fitting wraps the text anew for every size it tries.
 */
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

// In ems.
constexpr float LineHeight = 1.3f;
constexpr float Baseline = 1.01f;
// Takes up rounding, so that a box made exactly as wide as PreferredWidth does not wrap its last
// word.
constexpr float Slack = 0.01f;

// Given to Wrap by PreferredWidth, so that only the text's own line breaks divide it.
constexpr float Unlimited = 1e9f;
constexpr float SmallestSize = 8;
constexpr int LargestGlyph = 320;

} // namespace

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("shadow", &Text::shadow)
        .Method("SetText", &Text::SetText);
}

void Text::SetText(std::string value) {
    if (value != text)
        _box.reset();
    text = std::move(value);
}

std::vector<Text::Line> Text::Wrap(float ems) const {
    Fonts& fonts = Subsystem<Fonts>();
    const float space = fonts.Advance(font, ' ');
    std::vector<Line> lines(1);
    Line word;
    bool spaced = false;
    // The added line break sends the last word through the same steps as the others.
    for (const char32_t character : DecodeUtf8(text) + U'\n') {
        if (character != ' ' && character != '\n') {
            word.characters += character;
            word.width += fonts.Advance(font, character);
            continue;
        }
        // Words are not split, so one wider than the limit makes a line that is too wide, which
        // FittedSize then notices. With 5 ems on the line, a space of 0.25 and a word of 3, a
        // limit of 8 starts a new line.
        if (spaced && wrap && lines.back().width + space + word.width > ems + Slack) {
            lines.push_back(word);
        } else {
            lines.back().characters += (spaced ? U" " : U"") + word.characters;
            lines.back().width += (spaced ? space : 0) + word.width;
        }
        word = {};
        // A second space in a row ends an empty word, so both spaces are kept within a line.
        spaced = character == ' ';
        if (!spaced)
            lines.emplace_back();
    }
    // Removes the line that the added break opened. One line remains even for an empty text, so
    // taking the widest line is always possible.
    lines.pop_back();
    return lines;
}

float Text::PreferredWidth() const {
    return std::ranges::max(Wrap(Unlimited), {}, &Line::width).width * size;
}

float Text::PreferredHeight(float width) const {
    return text.empty() ? 0 : float(Wrap(width / size).size()) * LineHeight * size;
}

float Text::FittedSize(Vec2 box) const {
    // A point smaller each time, down to the smallest size.
    for (int smaller = 0;; ++smaller) {
        const float fitted = size - float(smaller);
        // Returned without a test, so at this point text may still overflow its box. A text set to
        // size 6 stays at 6.
        if (fitted <= SmallestSize)
            return fitted;
        const std::vector<Line> lines = Wrap(box.x / fitted);
        // The leading of one line may stick out.
        const Vec2 needed(std::ranges::max(lines, {}, &Line::width).width, float(lines.size() - 1) * LineHeight + 1);
        // Two lines need 1.3 + 1 = 2.3 ems of height, or 55.2 units at size 24.
        if (needed.x <= box.x / fitted + Slack && needed.y <= box.y / fitted + Slack)
            return fitted;
    }
}

void Text::Draw(TriangleBatch& batch, const Placement& placement) {
    if (text.empty())
        return;
    if (_box != placement.rect.Size()) {
        _box = placement.rect.Size();
        _fittedSize = FittedSize(*_box);
        _lines = Wrap(_box->x / _fittedSize);
    }
    if (shadow) {
        const float reach = std::max(1.0f, _fittedSize / 20);
        for (const Vec2& offset : {Vec2(-0.7f, 0.5f), Vec2(0.7f, 0.5f), Vec2(-0.7f, -1.3f), Vec2(0.7f, -1.3f)})
            DrawLines(batch, placement, {0.02f, 0.01f, 0.05f, 0.5f * color.a}, offset * reach);
    }
    DrawLines(batch, placement, color, Vec2(0));
}

void Text::DrawLines(TriangleBatch& batch, const Placement& placement, Color ink, Vec2 offset) const {
    Fonts& fonts = Subsystem<Fonts>();
    const float wanted = _fittedSize * placement.pixelsPerUnit;
    const int pixelSize = glm::clamp(int(std::lround(wanted)), 1, LargestGlyph);
    // Glyphs are rendered at 320 pixels at most and stretched beyond that: one wanted at 640 has
    // texels two pixels wide.
    const float unitsPerTexel = std::max(wanted / LargestGlyph, 1.0f) / placement.pixelsPerUnit;
    // Glyphs are sharp only when their texels fall on the screen's pixels.
    const bool snaps = Approximately(placement.matrix[0][0], placement.pixelsPerUnit);
    const Pixel shade = placement.Shade(ink);
    const Rect& box = placement.rect;
    const Vec2 point = PointOf(align);
    const float height = float(_lines.size()) * LineHeight * _fittedSize;

    // Starts at the first baseline. Two lines of size 20 are 52 high, so in a centred box of 100
    // the block begins 24 below the top and the baseline lies 20.2 further down.
    Vec2 pen(0, box.max.y - (box.Size().y - height) * (1 - point.y) - Baseline * _fittedSize);
    for (const Line& line : _lines) {
        pen.x = box.min.x + (box.Size().x - line.width * _fittedSize) * point.x;
        for (const char32_t character : line.characters) {
            const Fonts::Glyph& glyph = fonts.Render(font, character, pixelSize);
            // Only the drawn place is rounded, not the pen, so rounding errors don't add up along
            // the line.
            const Vec3 origin = snaps ? glm::round(placement.Map(pen + offset)) : placement.Map(pen + offset);
            const auto corner = [&](float x, float y, float u, float v) {
                const Vec3 reach = placement.matrix * Vec4(x * unitsPerTexel, y * unitsPerTexel, 0, 0);
                return TriangleBatch::Vertex{origin + reach, {u, v}, shade};
            };
            const auto& [area, uv] = glyph;
            // An empty glyph adds no quad but still moves the pen. The upper corners take the
            // smaller v, so v runs against y.
            if (area.Size().x > 0)
                batch.AddQuad(fonts.Atlas(), {corner(area.min.x, area.min.y, uv.min.x, uv.max.y),
                                              corner(area.min.x, area.max.y, uv.min.x, uv.min.y),
                                              corner(area.max.x, area.max.y, uv.max.x, uv.min.y),
                                              corner(area.max.x, area.min.y, uv.max.x, uv.max.y)});
            pen.x += fonts.Advance(font, character) * _fittedSize;
        }
        pen.y -= LineHeight * _fittedSize;
    }
}

} // namespace Engine
