#pragma once

#include "Engine/Rendering/TriangleBatch.h"

#include <string>
#include <vector>

struct ImGuiContext;

namespace Engine {

/// Immediate-mode read-outs for developers, above everything else. A box stays only while it is asked for each frame.
class DebugOverlay : public virtual Object {
public:
    struct Line {
        std::string text;
        Color color = {};
    };

    DebugOverlay();
    ~DebugOverlay() override;

    /// `position` is in pixels from the top left.
    void Box(const std::string& title, Vec2 position, const std::vector<Line>& lines);

private:
    void Finish();

    ImGuiContext* _context;
    Owned<Texture> _font;
    TriangleBatch _batch;
    bool _begun = false;
};

} // namespace Engine
