#pragma once

#include "Engine/Rendering/TriangleBatch.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Drawing. Without a window nothing is drawn, and all of this is still safe to call.
namespace Graphics {

bool IsAvailable();
/// Draws over the cameras' picture at once, so call it in `Phase::DrawOverlay`. Positions are screen pixels.
/// An owner that draws its batch each frame makes it cheaper while it stays the same; it looks the same either way.
void DrawOverlay(const TriangleBatch& batch, const Object* owner = nullptr);
/// Draws the present state of the game, overlays included, and gives the picture. Fails without a window.
Bitmap Capture();
void SaveScreenshot(const std::filesystem::path& file);
/// What a camera has drawn into the texture, if one has.
std::optional<Bitmap> ReadTarget(const RenderTexture& texture);
/// Returns when everything drawn so far is finished; for measuring.
void Finish();

} // namespace Graphics

namespace QualitySettings {

/// "Low", "Medium" and "High".
const std::vector<std::string>& Names();
int Level();
/// A level out of range selects the default one.
void SetLevel(int level);

} // namespace QualitySettings

void RegisterRendering(Runtime& runtime);

} // namespace Engine
