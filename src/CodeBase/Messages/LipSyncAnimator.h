#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Rendering/Effects.h"

#include <array>

// Speakers that stand on their own, outside the message system. Their assets are named by path.

namespace CodeBase::Messages {

namespace LipSyncConstants {
inline constexpr std::array<std::string_view, 9> MouthShape{"A", "B", "C", "D", "E", "F", "G", "H", "X"};
inline constexpr std::array<std::string_view, 3> EyebrowShape{"Angry", "Sad", "Raised"};
inline constexpr std::string_view AnimationLocalDirectory = "/Animations/Resources/";
} // namespace LipSyncConstants

struct LipSpriteSwap {
    float time;
    int spriteNum;
};

/// A voice that fades out when it is stopped.
class LipSyncAnimator : public Component {
public:
    static void Describe(Type<LipSyncAnimator>& type);

    virtual void PlayAnimation(const std::string& voiceName, const std::string& animationName);
    void StopAnimation();
    virtual void Reset();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void PlayVoice(const std::string& voiceName);

private:
    float stopFadeTime = 0;

    Ref<AudioSource> _audioSource;
    float _defaultVolume = 1;
    std::optional<float> _fadeTimer;
};

/// Switches mouth sprites by a text: the voice's path on the first line, then "time<tab>shape" on each.
class LipSyncAnimator2D : public LipSyncAnimator {
public:
    static void Describe(Type<LipSyncAnimator2D>& type);

    void PlayAnimation(const std::string& voiceName, const std::string& animationName) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Task<> Animate(std::string animationName);

    std::string mouthPrefix; ///< The shape's letter and ".png" follow it.
    Ref<SpriteRenderer> spriteRenderer;
    int transitionFrames = 1;
    float avSync = 0; ///< How long the mouth lags behind the voice.

    RefList<Texture> _mouthSprites;
    Ref<SpriteRenderer> _fadeRenderer;
    Task<> _routine;
    std::vector<LipSpriteSwap> _mouthKeyframes;
    std::size_t _nextKeyframe = 0;
    float _playTimer = 0;
    int _fadeCounter = 0;
};

/// Plays a mouth clip in the state "Speak" of the object's animator, which has the triggers "Speak" and "Stop".
class LipSyncAnimator3D : public LipSyncAnimator {
public:
    void PlayAnimation(const std::string& voiceName, const std::string& animationName) override;
    void Reset() override;
};

} // namespace CodeBase::Messages
