/*
 * Plays a spoken line, fades it out on request and moves a mouth along with it. The base
 * PlayAnimation ends any running fade and starts the voice, and both variants call it first. The
 * 2D one then reads keyframes in a routine and steps through them in OnUpdate, while the 3D one
 * hands a clip to the animator. StopAnimation just arms a timer that the base OnUpdate runs down,
 * so an override of OnUpdate must call the base.
 */
#include "CodeBase/Messages/LipSyncAnimator.h"

#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <sstream>

namespace CodeBase::Messages {
namespace {

using LipSyncConstants::MouthShape;

/// Empty when there is no such file.
template <class T>
Ref<T> TryLoad(const std::string& path) {
    return Subsystem<ContentFiles>().Exists(AssetSource::Parse(path).file) ? Subsystem<AssetStore>().Load<T>(path)
                                                                           : nullptr;
}

std::optional<LipSpriteSwap> ParseKeyframe(const std::string& line) {
    // Anything but one tab marks a line that is no keyframe, and the caller skips it.
    if (std::ranges::count(line, '\t') != 1)
        return std::nullopt;
    const std::size_t tab = line.find('\t');
    // Takes the first entry of MouthShape found anywhere after the tab, so a trailing carriage
    // return does no harm. For "0.35", a tab and "C" the result is time 0.35 and sprite 2.
    const auto shape =
        std::ranges::find_if(MouthShape, [&](std::string_view letter) { return line.find(letter, tab) != line.npos; });
    float time = 0;
    if (shape == MouthShape.end() || !(std::istringstream(line.substr(0, tab)) >> time))
        return std::nullopt;
    return LipSpriteSwap{time, static_cast<int>(shape - MouthShape.begin())};
}

} // namespace

void LipSyncAnimator::Describe(Type<LipSyncAnimator>& type) {
    type.Base<Component>()
        .Field("stopFadeTime", &LipSyncAnimator::stopFadeTime)
        .Method("StopAnimation", &LipSyncAnimator::StopAnimation)
        .Method("Reset", &LipSyncAnimator::Reset);
}

void LipSyncAnimator::OnCreate() {
    _audioSource = Owner().GetComponent<AudioSource>();
    if (!_audioSource)
        _audioSource = Owner().AddComponent<AudioSource>();
    // Fades are scaled from this volume and Reset returns to it, so a volume set on the source
    // later does not last.
    _defaultVolume = _audioSource->Volume();
}

void LipSyncAnimator::PlayAnimation(const std::string& voiceName, const std::string&) {
    Reset();
    PlayVoice(voiceName);
}

void LipSyncAnimator::PlayVoice(const std::string& voiceName) {
    // The old voice stops even if the new one has no file, which leaves silence.
    _audioSource->Stop();
    if (const Ref<AudioClip> voice = TryLoad<AudioClip>(voiceName)) {
        _audioSource->SetClip(voice);
        _audioSource->Play();
    }
}

void LipSyncAnimator::StopAnimation() {
    // A repeated stop must not start a running fade over.
    if (!_fadeTimer)
        _fadeTimer = stopFadeTime;
}

void LipSyncAnimator::Reset() {
    _fadeTimer.reset();
    _audioSource->SetVolume(_defaultVolume);
}

void LipSyncAnimator::OnUpdate() {
    if (!_fadeTimer)
        return;
    // With a stopFadeTime of 0 this is false at once, and the voice stops on the next update. With
    // 2 seconds and 0.5 left, the volume is a quarter of the default.
    if (*_fadeTimer > 0) {
        *_fadeTimer -= Time::Delta();
        _audioSource->SetVolume(_defaultVolume * InverseLerp(0, stopFadeTime, *_fadeTimer));
    } else {
        // Stopping comes before Reset, which restores full volume and would otherwise make the
        // voice audible again.
        _audioSource->Stop();
        Reset();
    }
}

void LipSyncAnimator2D::Describe(Type<LipSyncAnimator2D>& type) {
    type.Base<LipSyncAnimator>()
        .Field("mouthPrefix", &LipSyncAnimator2D::mouthPrefix)
        .Field("spriteRenderer", &LipSyncAnimator2D::spriteRenderer)
        .Field("transitionFrames", &LipSyncAnimator2D::transitionFrames)
        .Field("AVSync", &LipSyncAnimator2D::avSync);
}

void LipSyncAnimator2D::OnStart() {
    // A missing file still adds an empty entry, so positions here keep matching those in
    // MouthShape.
    for (const std::string_view letter : MouthShape)
        _mouthSprites.push_back(TryLoad<Texture>(fmt::format("{}{}.png", mouthPrefix, letter)));

    // Sprites are sorted by distance, so the fading one lies a hair in front of the mouth.
    constexpr float InFront = -0.001f;
    const SceneObject& mouth = spriteRenderer->Owner();
    SceneObject& fade = CreateSceneObject(mouth.Name() + " Fadeout", mouth.Parent());
    fade.SetPositionAndRotation(mouth.Position() + mouth.Forward() * InFront, mouth.Rotation());
    fade.SetLocalScale(mouth.LocalScale());
    _fadeRenderer = fade.AddComponent<SpriteRenderer>();
    _fadeRenderer->sprite = spriteRenderer->sprite;
    _fadeRenderer->size = spriteRenderer->size;
    _fadeRenderer->faceCamera = spriteRenderer->faceCamera;
}

void LipSyncAnimator2D::PlayAnimation(const std::string& voiceName, const std::string& animationName) {
    LipSyncAnimator::PlayAnimation(voiceName, animationName);
    // Without this, an earlier routine still waiting for its file could later replace the new
    // keyframes and voice.
    _routine.Cancel();
    _routine = StartRoutine(Animate(animationName));
}

Task<> LipSyncAnimator2D::Animate(std::string animationName) {
    constexpr float RetrySeconds = 0.1f;
    // The text may not exist yet, so it is looked for every 0.1 seconds, even while game time is
    // paused.
    while (!Subsystem<ContentFiles>().Exists(animationName))
        co_await DelayUnscaled(RetrySeconds);

    std::istringstream text(Subsystem<ContentFiles>().Read(animationName));
    std::string line;
    std::getline(text, line);
    // Drops the carriage return of a Windows line ending; without one, find returns npos and the
    // whole line is kept. The voice named here replaces the one begun by PlayAnimation.
    PlayVoice(line.substr(0, line.find('\r')));

    _mouthKeyframes.clear();
    while (std::getline(text, line))
        if (const std::optional<LipSpriteSwap> keyframe = ParseKeyframe(line))
            _mouthKeyframes.push_back(*keyframe);
    _playTimer = 0;
    _nextKeyframe = 1; // The first is the mouth at rest.
}

void LipSyncAnimator2D::OnUpdate() {
    LipSyncAnimator::OnUpdate();
    // The fade runs on after the last keyframe, or the shape before it would stay on top.
    _fadeRenderer->color.a = static_cast<float>(_fadeCounter) / static_cast<float>(std::max(transitionFrames, 0) + 1);
    _fadeCounter = std::max(_fadeCounter - 1, 0);
    if (_nextKeyframe >= _mouthKeyframes.size())
        return;

    _playTimer += Time::Delta();
    const LipSpriteSwap& keyframe = _mouthKeyframes[_nextKeyframe];
    // With avSync at 0.1, a keyframe at 1.0 waits until the timer reaches 1.1.
    if (keyframe.time > _playTimer - avSync)
        return;
    // The old shape moves to the fading renderer as the new one takes its place. One keyframe is
    // handled per update, so overdue ones follow on later frames.
    _fadeRenderer->sprite = std::exchange(spriteRenderer->sprite, _mouthSprites[keyframe.spriteNum]);
    // Counted in updates, not seconds: a value of 3 draws the old shape at 3/4, 2/4, 1/4 and then
    // 0.
    _fadeCounter = transitionFrames;
    ++_nextKeyframe;
}

void LipSyncAnimator3D::PlayAnimation(const std::string& voiceName, const std::string& animationName) {
    LipSyncAnimator::PlayAnimation(voiceName, animationName);
    const Ref<Animator> animator = Owner().GetComponent<Animator>();
    // The clip is swapped before the trigger is set, so the state starts with the new one; a
    // missing file passes an empty clip.
    animator->SetOverride("Speak", TryLoad<AnimationClip>(animationName));
    animator->SetTrigger("Speak");
}

void LipSyncAnimator3D::Reset() {
    LipSyncAnimator::Reset();
    // The base PlayAnimation calls this override too, so a pending "Stop" is cleared before
    // "Speak" is triggered.
    Owner().GetComponent<Animator>()->ResetTrigger("Stop");
}

} // namespace CodeBase::Messages
