/*
 * Aims, fires and recycles berries. While the aiming line is enabled it is redrawn every late
 * update; a use asks the handler for ammunition, launches a projectile from the pool and lets a
 * delayed task bring it back. The berry bursts and goes inactive on impact, but only the shooter's
 * task makes it available again.
 */
#include "CodeBase/Inventory/Selectable/BerryShooter.h"

#include "CodeBase/Inventory/Selectable/BerryShooterHandler.h"

namespace CodeBase::Inventory {

void BerryShooterUseBehaviour::Describe(Type<BerryShooterUseBehaviour>& type) {
    using Self = BerryShooterUseBehaviour;
    type.Base<ItemUseBehaviour>()
        .Field("shootPoint", &Self::shootPoint)
        .Field("projectilePrefab", &Self::projectilePrefab)
        .Field("aimingLine", &Self::aimingLine)
        .Field("audioSource", &Self::audioSource)
        .Field("shootClip", &Self::shootClip)
        .Field("noAmmoClip", &Self::noAmmoClip)
        .Field("rechargeClip", &Self::rechargeClip)
        .Field("shootForce", &Self::shootForce)
        .Field("trajectorySteps", &Self::trajectorySteps)
        .Field("trajectoryTimeStep", &Self::trajectoryTimeStep);
}

void BerryShooterUseBehaviour::SetHandler(BerryShooterHandler& handler) {
    _handler = handler;
    handler.OnRewarded.Subscribe(this, &BerryShooterUseBehaviour::PlayRechargeSound);
}

void BerryShooterUseBehaviour::OnLateUpdate() {
    if (!aimingLine->IsEnabled())
        return;
    // An impulse changes speed by force over mass, so the line starts with the speed that OnUse
    // gives: a force of 20 and a mass of 2 make 10 units per second.
    const Vec3 velocity = shootPoint->Forward() * (shootForce / projectilePrefab->Mass());
    aimingLine->SetPositionCount(trajectorySteps);
    // Point 0 lies at the shoot point; with 30 steps of 0.1 the last one shows the berry after 2.9
    // seconds.
    for (int i = 0; i < trajectorySteps; ++i) {
        const float time = trajectoryTimeStep * static_cast<float>(i);
        aimingLine->SetPosition(i, shootPoint->Position() + velocity * time + Physics::Gravity * (time * time / 2));
    }
}

void BerryShooterUseBehaviour::OnUse() {
    if (!_handler->CanShoot()) {
        Play(noAmmoClip);
        return;
    }
    Rigidbody& projectile = TakeProjectile();
    projectile.Owner().SetPositionAndRotation(shootPoint->Position(), shootPoint->Rotation());
    projectile.Owner().SetActive(true);
    // A reused projectile may still carry the motion of its last flight; left in, it would add to
    // the impulse and bend the shot away from the aiming line.
    projectile.SetVelocity(Vec3(0));
    projectile.SetAngularVelocity(Vec3(0));
    projectile.AddForce(shootPoint->Forward() * shootForce, ForceMode::Impulse);
    ReturnToPool(projectile);
    _handler->RemoveAmmo();
    Play(shootClip);
}

// Hands out an inactive projectile that is no longer in the pool, so shots in quick succession
// each get their own. An empty pool makes a new one.
Rigidbody& BerryShooterUseBehaviour::TakeProjectile() {
    // Projectiles go with their level, while the shooter stays with the player.
    std::erase_if(_pool, [](const auto& projectile) { return !projectile; });
    if (_pool.empty()) {
        Rigidbody& projectile = Instantiate(*projectilePrefab);
        projectile.Owner().SetActive(false);
        return projectile;
    }
    Rigidbody& projectile = *_pool.front();
    _pool.pop_front();
    return projectile;
}

// No timed routine: the berry comes back even if the shooter is put away meanwhile.
Task<> BerryShooterUseBehaviour::ReturnToPool(Ref<Rigidbody> projectile) {
    constexpr float FlightTime = 3;
    co_await Delay(FlightTime);
    if (!projectile)
        co_return;
    projectile->Owner().SetActive(false);
    _pool.push_back(projectile);
}

// The clips share one source, so a new one cuts off whatever is playing.
void BerryShooterUseBehaviour::Play(const Ref<AudioClip>& clip) {
    audioSource->Stop();
    audioSource->SetClip(clip);
    audioSource->Play();
}

void Berry::Describe(Type<Berry>& type) {
    type.Base<Component>()
        .Field("berryExplosion", &Berry::berryExplosion)
        .Field("berryShooter", &Berry::berryShooter)
        .Field("deactivateDelay", &Berry::deactivateDelay);
}

void Berry::OnCollisionEnter(const Collision& collision) {
    // Compares the objects, not the colliders, so a hit on any collider directly on that object is
    // ignored.
    if (&collision.collider->Owner() == berryShooter.Get())
        return;
    Instantiate(*berryExplosion, Owner().Position(), FromEuler(Vec3(0))).SetActive(true);
    StartRoutine(DeactivateBerry());
}

Task<> Berry::DeactivateBerry() {
    co_await Delay(deactivateDelay);
    // Deactivated, not destroyed, because ReturnToPool puts the same projectile back for another
    // shot.
    Owner().SetActive(false);
}

} // namespace CodeBase::Inventory
