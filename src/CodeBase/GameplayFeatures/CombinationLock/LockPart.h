#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::GameplayFeatures {

/// A key or wheel of a lock.
class LockPart : public Component, public virtual IPointerClickHandler {
public:
    void SetActive(bool active) { _active = active; }
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesClick() const override { return _active; }
    /// Asked once for each click, which it may act on or refuse.
    virtual bool CanInteract() = 0;
    virtual int GetValue() const = 0;

    Event<LockPart&, int> OnInteracted;

private:
    bool _active = false;
};

class DigitalLockPart : public LockPart {
public:
    static void Describe(Type<DigitalLockPart>& type);

    bool CanInteract() override { return true; }
    int GetValue() const override { return value; }

private:
    int value = 0;
};

/// A wheel, which starts on a random value and turns on to the next with each click, however quick the clicks.
class MechanicalLockPart : public LockPart {
public:
    struct LockValue {
        static void Describe(Type<LockValue>& type);

        int value = 0;
        Quat rotation;
    };

    static void Describe(Type<MechanicalLockPart>& type);

    bool CanInteract() override;
    int GetValue() const override { return values.at(_currentValueIndex).value; }

private:
    void OnCreate() override;
    Task<> Turn(Quat target);

    std::vector<LockValue> values;

    int _currentValueIndex = 0;
    Task<> _turn;
};

} // namespace CodeBase::GameplayFeatures
