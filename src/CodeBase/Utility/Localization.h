#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine {
class AnimationClip;
class AudioClip;
class Timeline;
} // namespace Engine

namespace CodeBase::Utility {

/// The form in which translatable text passes between the parts of the game.
using LocalizedStringWrapper = LocalizedString;
using LocalizedAudioClipWrapper = LocalizedAsset<AudioClip>;
using LocalizedAnimationClip = LocalizedAsset<AnimationClip>;
using LocalizedCutscene = LocalizedAsset<Timeline>;

/// One spoken line. In a file, "Table/Key" stands for that text with the voice and the mouth clip named after the key.
struct Phrase {
    static void Describe(Type<Phrase>& type);

    LocalizedStringWrapper text;
    LocalizedAudioClipWrapper audioClip;
    LocalizedAnimationClip localizedAnimation;
    float duration = 3;
};

namespace LocalizationExtensions {

/// Tables are read when first used, so there is never anything to wait for.
inline Task<> AwaitInitialization() {
    return {};
}
Task<int> GetSelectedLocaleIndex();
void SetLocaleByIndex(int index);
LocalizedStringWrapper GetLocalizedSetting(std::string key);
/// The languages' names, in the order of their indices.
std::vector<LocalizedStringWrapper> GetLocaleStringWrappers();
Task<std::string> GetLocalizedString(std::string table, std::string entryKey);
/// The voice of a spoken entry.
LocalizedAudioClipWrapper GetAudioClip(const std::string& entryKey);
/// A share as a whole percentage, rounded down so that only the whole reads 100, and written as the selected
/// language writes one.
std::string FormatPercent(float fraction);

} // namespace LocalizationExtensions
} // namespace CodeBase::Utility

template <>
struct Engine::Codec<CodeBase::Utility::Phrase> {
    static void Read(const Json& json, CodeBase::Utility::Phrase& phrase, LoadContext& context);
};
