#pragma once

#include "CodeBase/Interactive/DualStateInteractor.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Contacts.h"

namespace CodeBase::Ai {

/// Quietly opens the closed doors that its trigger touches and that lie on the agent's path. They shut by themselves.
class DoorDetector : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<DoorDetector>& type);

    /// The last one that it opened.
    const Ref<Interactive::DoorComponent>& Door() const { return _door; }

private:
    struct Contact {
        Ref<Collider> leaf;
        Ref<Interactive::DoorComponent> door;
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    /// A door that shuts on an NPC standing in the doorway bounces open again.
    bool IsOnBody(const Bounds& bounds) const;
    bool IsOnPath(const Bounds& bounds) const;

    Ref<NavMeshAgent> agent;

    std::vector<Contact> _contacts;
    Ref<Interactive::DoorComponent> _door;
};

/// Notices a moving projectile in its trigger.
class NpcProjectileDetector : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<NpcProjectileDetector>& type);

    bool IsShot() const { return _isShot; }
    void ResetState() { _isShot = false; }

private:
    void OnTriggerEnter(Collider& other) override;

    std::string projectileTag = "Projectile";
    Ref<AudioSource> audioSource;
    /// Heard from the NPC at each hit.
    Ref<AudioClip> hitSound;

    bool _isShot = false;
};

} // namespace CodeBase::Ai
