#pragma once

#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Text that wraps at its rectangle's width, and shrinks if it still would not fit.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// The size at which it is drawn in a box of that size.
    float FittedSize(Vec2 box) const;

    void Draw(TriangleBatch& batch, const Placement& placement) override;

private:
    struct Line {
        std::u32string characters;
        float width = 0; ///< In ems.
    };

    std::vector<Line> Wrap(float ems) const;
    void DrawLines(TriangleBatch& batch, const Placement& placement, Color ink, Vec2 offset) const;

    std::string text;
    Font font = Font::Body;
    float size = 24;
    Align align = Align::Center;
    bool wrap = true;
    /// A dark edge, for text that lies over the game's picture.
    bool shadow = false;

    // What was last drawn.
    std::optional<Vec2> _box;
    float _fittedSize = 0;
    std::vector<Line> _lines;
};

} // namespace Engine
