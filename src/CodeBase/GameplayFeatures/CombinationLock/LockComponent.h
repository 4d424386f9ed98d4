#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/GameplayFeatures/CombinationLock/LockPart.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::GameplayFeatures {

class Hint;

struct Password {
    static void Describe(Type<Password>& type);

    /// The digits with nothing between them.
    std::string Digits() const;

    std::vector<int> combination;
    Ref<Hint> hintObject;
};

/// Gives a password away to the player, if it is the one that was drawn.
class Hint : public Component {
public:
    virtual void SetPassword(const Password& password) = 0;
};

/// A lock that draws one of its passwords once in a playthrough, and stores it as a `std::vector<int>` under `key`.
class LockComponent : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<LockComponent>& type);

    void Init(DataStorage::IRuntimeValueRegistry& registry);
    void Activate() { SetPartsActive(true); }
    void End() { SetPartsActive(false); }
    /// Opens it, whatever was entered.
    void Complete() { OnUnlock(); }

    const RefList<LockPart>& LockParts() const { return lockParts; }
    const Password& GetPassword() const { return _password; }
    std::string PasswordString() const { return _password.Digits(); }

    Event<> OnUnlock;

protected:
    virtual void HandleInteraction(LockPart& part, int value) = 0;
    void PlaySound(const Ref<AudioClip>& clip) const;
    virtual void OnInit() {}

private:
    void OnCreate() override { Activate(); }
    void SetPartsActive(bool active);
    void LockPartInteracted(LockPart& part, int value);
    const Password& Draw(DataStorage::IRuntimeValueRegistry& registry) const;

    std::vector<Password> passwords;
    RefList<LockPart> lockParts;
    std::string key;
    Ref<AudioClip> interactionSound;
    Ref<AudioSource> audioSource;

    Password _password;
};

void RegisterCombinationLock(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
