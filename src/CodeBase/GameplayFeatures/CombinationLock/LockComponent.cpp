/*
 * Draws a lock's password, keeps the choice in the value registry and passes the player's actions
 * on its parts to the derived lock. Init must run before the password is read: it switches the
 * parts off, connects them, draws, and tells the hint. Activate then lets the player use the
 * parts.
 */
#include "CodeBase/GameplayFeatures/CombinationLock/LockComponent.h"

namespace CodeBase::GameplayFeatures {

void Password::Describe(Type<Password>& type) {
    type.Field("combination", &Password::combination).Field("hintObject", &Password::hintObject);
}

// {4, 0, 7} becomes "407".
std::string Password::Digits() const {
    std::string digits;
    for (const int digit : combination)
        digits += std::to_string(digit);
    return digits;
}

void LockComponent::Describe(Type<LockComponent>& type) {
    type.Base<Component>()
        .Field("passwords", &LockComponent::passwords)
        .Field("lockParts", &LockComponent::lockParts)
        .Field("key", &LockComponent::key)
        .Field("interactionSound", &LockComponent::interactionSound)
        .Field("audioSource", &LockComponent::audioSource)
        .Method("Complete", &LockComponent::Complete)
        .Inject(&LockComponent::Init)
        .Check([](const LockComponent& lock) {
            // Draw has to return one of the passwords, so an empty list cannot work.
            if (lock.passwords.empty())
                throw Error("a lock needs at least one password");
        });
}

void LockComponent::Init(DataStorage::IRuntimeValueRegistry& registry) {
    End();
    for (const Ref<LockPart>& part : lockParts) {
        // Init may run again, and a second subscription would handle each interaction twice.
        part->OnInteracted.Unsubscribe(this);
        part->OnInteracted.Subscribe(this, &LockComponent::LockPartInteracted);
    }
    _password = Draw(registry);
    // Only the drawn password's hint is told; the others stay untouched.
    if (_password.hintObject)
        _password.hintObject->SetPassword(_password);
    // Comes last, so that a derived lock can already read the password.
    OnInit();
}

const Password& LockComponent::Draw(DataStorage::IRuntimeValueRegistry& registry) const {
    if (const auto stored = registry.TryGetValue<std::vector<int>>(key)) {
        // The registry holds only the digits, so the entry is looked up by them to get its hint
        // back. If two entries share a combination, the first is used.
        const auto found = std::ranges::find(passwords, *stored, &Password::combination);
        // Happens, for example, when the list was edited after the combination had been stored.
        if (found == passwords.end())
            throw Error("The combination stored under \"{}\" is none of the passwords of {}", key, Owner().Path());
        return *found;
    }
    const Password& drawn = passwords[Random::Range(0, static_cast<int>(passwords.size()))];
    registry.SetValue(key, drawn.combination);
    return drawn;
}

void LockComponent::SetPartsActive(bool active) {
    for (const Ref<LockPart>& part : lockParts)
        part->SetActive(active);
}

void LockComponent::PlaySound(const Ref<AudioClip>& clip) const {
    if (audioSource && clip)
        audioSource->PlayOneShot(clip);
}

void LockComponent::LockPartInteracted(LockPart& part, int value) {
    PlaySound(interactionSound);
    HandleInteraction(part, value);
}

} // namespace CodeBase::GameplayFeatures
