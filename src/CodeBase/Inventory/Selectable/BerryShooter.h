/*
 * Declares the hand-held shooter and the berry it fires. Equipping and unequipping only switch the
 * aiming line; the ammunition is kept by BerryShooterHandler, which SetHandler must supply before
 * the first use, while the shooter keeps the pool of its projectiles.
 */
#pragma once

#include "CodeBase/Inventory/Selectable/SelectableItem.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Rendering/Effects.h"

#include <deque>

namespace CodeBase::Inventory {

class BerryShooterHandler;

/// Shows where a berry would fly, and shoots it.
class BerryShooterUseBehaviour : public ItemUseBehaviour {
public:
    static void Describe(Type<BerryShooterUseBehaviour>& type);

    void SetHandler(BerryShooterHandler& handler);
    void OnUse() override;
    void OnEquip() override { aimingLine->SetEnabled(true); }
    void OnUnequip() override { aimingLine->SetEnabled(false); }

private:
    void OnLateUpdate() override;
    Rigidbody& TakeProjectile();
    Task<> ReturnToPool(Ref<Rigidbody> projectile);
    // Runs on the handler's OnRewarded, so after the ammunition has been added.
    void PlayRechargeSound() { Play(rechargeClip); }
    void Play(const Ref<AudioClip>& clip);

    Ref<SceneObject> shootPoint;
    Ref<Rigidbody> projectilePrefab;
    Ref<LineRenderer> aimingLine;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> shootClip, noAmmoClip, rechargeClip;
    float shootForce = 20;
    int trajectorySteps = 30;
    float trajectoryTimeStep = 0.1f;
    Ref<BerryShooterHandler> _handler;
    // Projectiles waiting for reuse. One in flight is not listed, and an entry may have been
    // destroyed with its level, so TakeProjectile drops those first.
    std::deque<Ref<Rigidbody>> _pool;
};

/// The projectile, which bursts on what it hits.
class Berry : public Component, public virtual ICollisionListener {
public:
    static void Describe(Type<Berry>& type);

private:
    void OnCollisionEnter(const Collision& collision) override;
    Task<> DeactivateBerry();

    Ref<SceneObject> berryExplosion;
    Ref<SceneObject> berryShooter;
    float deactivateDelay = 0.1f;
};

} // namespace CodeBase::Inventory
