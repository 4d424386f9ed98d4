/*
 * Wraps the engine's localization for the game and loads spoken phrases. Lookups go to the
 * localization subsystem, while the helpers build text and voice references from keys. A phrase
 * written as a plain string gets its voice and mouth animation from the same key, so the asset
 * files must be named after it.
 */
#include "CodeBase/Utility/Localization.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Utility {

void Phrase::Describe(Type<Phrase>& type) {
    type.Field("text", &Phrase::text)
        .Field("audioClip", &Phrase::audioClip)
        .Field("localizedAnimation", &Phrase::localizedAnimation)
        .Field("duration", &Phrase::duration);
}

namespace LocalizationExtensions {

Task<int> GetSelectedLocaleIndex() {
    co_return Subsystem<Localization>().SelectedIndex();
}

void SetLocaleByIndex(int index) {
    Subsystem<Localization>().Select(index);
}

LocalizedStringWrapper GetLocalizedSetting(std::string key) {
    return {RuntimeConstants::LocalizationTable::Settings, std::move(key)};
}

// Each language's name serves as a key in the settings table, and the order matches the indices
// that `SetLocaleByIndex` takes.
std::vector<LocalizedStringWrapper> GetLocaleStringWrappers() {
    std::vector<LocalizedStringWrapper> names;
    for (const Language& language : Subsystem<Localization>().Languages())
        names.push_back(GetLocalizedSetting(language.name));
    return names;
}

// The strings are taken by value so that the coroutine owns them, however long the caller's last.
Task<std::string> GetLocalizedString(std::string table, std::string entryKey) {
    co_return Subsystem<Localization>().Text(table, entryKey);
}

// Shares outside 0 to 1 are clamped, so 1.7 reads 100, while 0.456 becomes 45.6 and reads 45.
std::string FormatPercent(float fraction) {
    // The small allowance keeps a share such as 0.29, which floats hold a hair below, from reading one less.
    const int percent = static_cast<int>(std::floor(std::clamp(fraction, 0.0f, 1.0f) * 100 + 0.001f));
    const LocalizedStringWrapper text("Features", "Percent");
    text.SetArgument("percent", std::to_string(percent));
    return text.GetString();
}

// `{lang}` stays in the path as a placeholder: the key "Hello" gives
// "sounds/voice/{lang}/Hello.ogg".
LocalizedAudioClipWrapper GetAudioClip(const std::string& entryKey) {
    return {"sounds/voice/{lang}/" + entryKey + ".ogg"};
}

} // namespace LocalizationExtensions
} // namespace CodeBase::Utility

void Engine::Codec<CodeBase::Utility::Phrase>::Read(const Json& json, CodeBase::Utility::Phrase& phrase,
                                                    LoadContext& context) {
    using namespace CodeBase::Utility;
    // The object form reads the described fields, so it can name its own assets and duration; the
    // short form leaves the duration as it was.
    if (json.IsObject()) {
        TypeOf<Phrase>().Read(json, &phrase, context);
        return;
    }
    phrase.text = ReadValue<LocalizedString>(json);
    phrase.audioClip = LocalizationExtensions::GetAudioClip(phrase.text.Key());
    phrase.localizedAnimation = {"animations/mouth/{lang}/" + phrase.text.Key() + ".json"};
}
