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

std::vector<LocalizedStringWrapper> GetLocaleStringWrappers() {
    std::vector<LocalizedStringWrapper> names;
    for (const Language& language : Subsystem<Localization>().Languages())
        names.push_back(GetLocalizedSetting(language.name));
    return names;
}

Task<std::string> GetLocalizedString(std::string table, std::string entryKey) {
    co_return Subsystem<Localization>().Text(table, entryKey);
}

LocalizedAudioClipWrapper GetAudioClip(const std::string& entryKey) {
    return {"sounds/voice/{lang}/" + entryKey + ".ogg"};
}

} // namespace LocalizationExtensions
} // namespace CodeBase::Utility

void Engine::Codec<CodeBase::Utility::Phrase>::Read(const Json& json, CodeBase::Utility::Phrase& phrase,
                                                    LoadContext& context) {
    using namespace CodeBase::Utility;
    if (json.IsObject()) {
        TypeOf<Phrase>().Read(json, &phrase, context);
        return;
    }
    phrase.text = ReadValue<LocalizedString>(json);
    phrase.audioClip = LocalizationExtensions::GetAudioClip(phrase.text.Key());
    phrase.localizedAnimation = {"animations/mouth/{lang}/" + phrase.text.Key() + ".json"};
}
