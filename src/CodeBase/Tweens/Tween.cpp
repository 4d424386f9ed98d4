/*
 * Moves, turns and shakes scene objects over successive frames. The two tween coroutines write a
 * pose, add the frame's time and wait for the next frame, then finish by writing the end pose
 * itself. Overlapping shakes share one rest pose and place the target relative to it, so their
 * offsets never accumulate. Masks, parsed from text at the end, choose the axes that a timed run
 * works on.
 */
#include "CodeBase/Tweens/Tween.h"

#include "Engine/Core/Random.h"

namespace CodeBase::Tweens {
namespace {

// Divides by the duration, so callers must first have dealt with a duration of zero.
float Progress(const Tween& tween, float time) {
    return TweenEasing::Evaluate(time / tween.duration, tween.tweenType, &tween.customCurve);
}

} // namespace

Task<> RunPositionTween(SceneObject& target, Tween tween) {
    if (tween.duration <= 0) {
        target.SetPosition(tween.to);
        co_return;
    }
    const Vec3 from = tween.useCurrentAsFrom ? target.LocalPosition() : tween.from;
    for (float time = 0; time < tween.duration;) {
        // The position is read again each frame, which leaves the axes outside the mask free for
        // other code to move.
        target.SetLocalPosition(tween.mask.Pick(Lerp(from, tween.to, Progress(tween, time)), target.LocalPosition()));
        time += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops short of full progress: with a duration of 0.25 and frames of 0.125 it writes
    // progress 0 and 0.5, so the end pose needs this write.
    target.SetLocalPosition(tween.mask.Pick(tween.to, target.LocalPosition()));
}

Task<> RunRotationTween(SceneObject& target, Tween tween) {
    if (tween.duration <= 0) {
        target.SetRotation(FromEuler(tween.to));
        co_return;
    }
    const Vec3 current = ToEuler(target.LocalRotation());
    const Quat from = tween.useCurrentAsFrom ? target.LocalRotation() : FromEuler(tween.mask.Pick(tween.from, current));
    // Angles outside the mask come from the starting pose, read once. With a Y mask, a current
    // (10, 20, 30) and a `to` of (0, 90, 0), the goal is (10, 90, 30).
    const Quat to = FromEuler(tween.mask.Pick(tween.to, current));
    for (float time = 0; time < tween.duration;) {
        target.SetLocalRotation(Slerp(from, to, Progress(tween, time)));
        time += Time::Delta();
        co_await NextFrame();
    }
    target.SetLocalRotation(to);
}

void TweenDataComponent::Describe(Type<TweenDataComponent>& type) {
    DescribeTiming(type.Base<Component>()).Field("closed", &Tween::from).Field("opened", &Tween::to);
}

// Copies only the tween part and swaps the poses for the way back, so the run heads for `closed`
// even when it starts from the current pose.
Tween TweenDataComponent::Directed(bool fromEnd) const {
    Tween tween = *this;
    if (fromEnd)
        std::swap(tween.from, tween.to);
    return tween;
}

void ShakingDataComponent::Describe(Type<ShakingDataComponent>& type) {
    type.Base<Component>()
        .Field("target", &ShakingDataComponent::target)
        .Field("duration", &ShakingDataComponent::duration)
        .Field("position", &ShakingDataComponent::position)
        .Field("positionMask", &ShakingDataComponent::positionMask)
        .Field("rotation", &ShakingDataComponent::rotation)
        .Field("rotationMask", &ShakingDataComponent::rotationMask)
        .Field("scale", &ShakingDataComponent::scale)
        .Field("scaleMask", &ShakingDataComponent::scaleMask)
        .Field("audioSource", &ShakingDataComponent::audioSource)
        .Field("audioClip", &ShakingDataComponent::audioClip);
}

Task<> ShakingDataComponent::Shake() {
    constexpr float Frequency = 20;
    if (duration <= 0)
        co_return;
    if (!target)
        target = Owner();
    // Only the first of several overlapping shakes records the rest; a later one would record a
    // pose already displaced.
    if (_shakes++ == 0)
        _rest = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
    if (audioSource && audioClip)
        audioSource->PlayOneShot(audioClip);

    const float seed = Random::Value() * 100;
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        // Maps noise from 0..1 to -1..1, so 0.75 gives 0.5. The lanes keep the three axes from
        // moving alike.
        const auto noise = [&](float lane) { return 2 * PerlinNoise(seed + lane, Frequency * time) - 1; };
        Offset(Vec3(noise(0), noise(10), noise(20)) * (1 - time / duration));
        co_await NextFrame();
    }
    Offset(Vec3(0));
    --_shakes;
}

// Sets the pose from the rest, not from the current one. An offset of 0.5 moves an axis by 0.05 or
// turns it by 5 degrees.
void ShakingDataComponent::Offset(Vec3 offset) const {
    constexpr float Metres = 0.1f;
    constexpr float Degrees = 10;
    if (position)
        target->SetLocalPosition(_rest.position + positionMask.Pick(offset * Metres, Vec3(0)));
    if (rotation)
        target->SetLocalRotation(_rest.rotation * FromEuler(rotationMask.Pick(offset * Degrees, Vec3(0))));
    if (scale)
        target->SetLocalScale(_rest.scale + scaleMask.Pick(offset * Metres, Vec3(0)));
}

} // namespace CodeBase::Tweens

void Engine::Codec<CodeBase::Tweens::Vector3Mask>::Read(const Json& json, CodeBase::Tweens::Vector3Mask& mask,
                                                        LoadContext&) {
    // Clears the field's default axes, which the loop would otherwise add to.
    mask = {};
    for (const char axis : json.AsString() == "All" ? "XYZ" : json.AsString()) {
        if (axis < 'X' || axis > 'Z')
            json.Fail("{} is not a choice of the axes X, Y and Z", json.Dump());
        // X, Y and Z become bits 1, 2 and 4, so "XZ" gives 5; a repeated letter changes nothing.
        mask.flags |= 1 << (axis - 'X');
    }
}
