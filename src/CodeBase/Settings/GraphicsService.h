/*
 * Offers the engine's quality levels as a list of names and keeps the chosen one as an index. The
 * inherited LoadAsync fills the record, then Construct copies the names and applies the index;
 * after that, SetQualitySettingsAsync applies and saves a new choice.
 */
#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Settings/SettingsOwner.h"

namespace CodeBase::Settings {

struct GraphicsSettings : virtual SaveLoad::ISettingsData {
    static constexpr const char* SettingsKey = "GraphicsSettings";

    static void Describe(Type<GraphicsSettings>& type);
    std::string Key() const override { return SettingsKey; }

    // Select swaps this for the level in force when the engine has no level 1.
    int graphicsPresetIndex = 1;
};

class IGraphicsService : public virtual Interface {
public:
    virtual const std::vector<std::string>& GraphicsPresets() const = 0;
    virtual int SelectedGraphics() const = 0;
    virtual Task<> SetQualitySettingsAsync(int id) = 0;
};

class GraphicsService : public SettingsOwner<GraphicsSettings>,
                        public Flow::Constructed,
                        public virtual IGraphicsService {
public:
    using SettingsOwner::SettingsOwner;

    void Construct() override;
    /// Empty until the service is constructed.
    const std::vector<std::string>& GraphicsPresets() const override { return _graphicsPresets; }
    int SelectedGraphics() const override { return Data().graphicsPresetIndex; }
    Task<> SetQualitySettingsAsync(int id) override;

private:
    void Select(int id);

    std::vector<std::string> _graphicsPresets;
};

} // namespace CodeBase::Settings
