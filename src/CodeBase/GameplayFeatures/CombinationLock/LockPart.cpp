/*
 * Handles clicks on lock parts and turns the wheels. An active part's click asks CanInteract,
 * which on a wheel also advances the index, and only then reads GetValue. The value reported is
 * therefore the new one, although the turn to it is still playing.
 */
#include "CodeBase/GameplayFeatures/CombinationLock/LockPart.h"

namespace CodeBase::GameplayFeatures {

void LockPart::OnPointerClick(const PointerEvent&) {
    if (_active && CanInteract())
        OnInteracted(*this, GetValue());
}

void DigitalLockPart::Describe(Type<DigitalLockPart>& type) {
    type.Base<Component>().Field("value", &DigitalLockPart::value);
}

void MechanicalLockPart::LockValue::Describe(Type<LockValue>& type) {
    type.Field("value", &LockValue::value).Field("rotation", &LockValue::rotation);
}

void MechanicalLockPart::Describe(Type<MechanicalLockPart>& type) {
    type.Base<Component>().Field("values", &MechanicalLockPart::values).Check([](const MechanicalLockPart& wheel) {
        if (wheel.values.empty())
            throw Error("a wheel needs at least one value");
    });
}

void MechanicalLockPart::OnCreate() {
    _currentValueIndex = Random::Range(0, static_cast<int>(values.size()));
    Owner().SetLocalRotation(values.at(_currentValueIndex).rotation);
}

bool MechanicalLockPart::CanInteract() {
    // A click during a turn is not lost: that turn ends at once and the next one starts from there.
    if (!_turn.IsDone()) {
        // A cancelled turn leaves the wheel part-way round, so it is first set to the pose it was
        // heading for.
        _turn.Cancel();
        Owner().SetLocalRotation(values[_currentValueIndex].rotation);
    }
    // Wraps at the end: with five values, index 4 gives (4 + 1) % 5 = 0. The modulo needs a
    // non-empty list, hence the check in Describe.
    _currentValueIndex = (_currentValueIndex + 1) % static_cast<int>(values.size());
    _turn = Turn(values[_currentValueIndex].rotation);
    return true;
}

Task<> MechanicalLockPart::Turn(Quat target) {
    constexpr float Duration = 0.2f;
    const Quat start = Owner().LocalRotation();
    for (float elapsed = 0; elapsed <= Duration;) {
        elapsed += Time::Delta();
        Owner().SetLocalRotation(Slerp(start, target, elapsed / Duration));
        co_await NextFrame();
    }
    // The last step can overshoot, as in 0.21 / 0.2 = 1.05, so the exact pose is set here.
    Owner().SetLocalRotation(target);
}

} // namespace CodeBase::GameplayFeatures
