/*
 * Applies a quality level to the engine and keeps the level that took effect in the settings
 * record; loading must come first, since Construct reads the stored index.
 */
#include "CodeBase/Settings/GraphicsService.h"

#include "Engine/Rendering/Graphics.h"

namespace CodeBase::Settings {

void GraphicsSettings::Describe(Type<GraphicsSettings>& type) {
    type.Field("graphicsPresetIndex", &GraphicsSettings::graphicsPresetIndex);
}

void GraphicsService::Construct() {
    std::ranges::copy(QualitySettings::Names(), std::back_inserter(_graphicsPresets));
    // Applies the stored choice at start-up without saving it.
    Select(SelectedGraphics());
}

Task<> GraphicsService::SetQualitySettingsAsync(int id) {
    Select(id);
    return Save();
}

void GraphicsService::Select(int id) {
    QualitySettings::SetLevel(id);
    Data().graphicsPresetIndex = QualitySettings::Level(); // The default, for a level that does not exist.
}

} // namespace CodeBase::Settings
