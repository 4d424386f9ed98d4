/*
 * Collects text boxes through Dear ImGui and turns them into one triangle batch. The first Box
 * after a Finish opens an ImGui frame; Finish closes it in the layout phase and converts its draw
 * lists, and the overlay phase draws the batch.
 */
#include "Engine/UI/DebugOverlay.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/UI/Canvas.h"

#include <imgui.h>

#include <bit>
#include <cstring>

namespace Engine {

DebugOverlay::DebugOverlay() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing a settings file.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    Vec2Int size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap bitmap(size);
    // The pixels belong to ImGui's font atlas, so the texture gets its own copy.
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size() * sizeof(Pixel));
    _font = MakeOwned<Texture>(std::move(bitmap));
    _font->mipmaps = false;

    Subsystem<Canvases>(); // They draw first.
    Runtime::Current().On(Phase::Layout).Subscribe(this, &DebugOverlay::Finish);
    Runtime::Current().On(Phase::DrawOverlay).Subscribe(this, [this] { Graphics::DrawOverlay(_batch); });
}

DebugOverlay::~DebugOverlay() {
    ImGui::DestroyContext(_context);
}

void DebugOverlay::Box(const std::string& title, Vec2 position, const std::vector<Line>& lines) {
    if (!std::exchange(_begun, true)) {
        ImGui::GetIO().DisplaySize = {Screen::Size().x, Screen::Size().y};
        ImGui::NewFrame();
    }
    ImGui::SetNextWindowPos({position.x, position.y});
    ImGui::Begin(title.c_str(), nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoCollapse);
    for (const auto& [text, color] : lines)
        ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", text.c_str());
    ImGui::End();
}

void DebugOverlay::Finish() {
    // Cleared even when no box was asked for, or the last picture would stay on.
    _batch.Clear();
    if (!std::exchange(_begun, false))
        return;
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        std::vector<TriangleBatch::Vertex> vertices;
        // ImGui counts y downwards and the batch upwards: on a screen 1080 pixels high, 100
        // becomes 980.
        for (const ImDrawVert& each : list->VtxBuffer)
            vertices.push_back({{each.pos.x, Screen::Size().y - each.pos.y, 0},
                                {each.uv.x, each.uv.y},
                                std::bit_cast<Pixel>(each.col)});
        // Each list is added on its own because its indices count from its own first vertex.
        _batch.Add(_font.get(), vertices, std::vector<std::uint32_t>(list->IdxBuffer.begin(), list->IdxBuffer.end()));
    }
}

} // namespace Engine
