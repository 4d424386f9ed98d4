/*
 * Reacts to colliders that enter an NPC's trigger. Doors are kept as contacts while they touch it
 * and tested every update against the agent's path and body; a projectile is judged once, on
 * entry, and leaves a flag that stays up until `ResetState`.
 */
#include "CodeBase/Ai/Senses/NpcTriggers.h"

#include "Engine/Physics/Rigidbody.h"

namespace CodeBase::Ai {

void DoorDetector::Describe(Type<DoorDetector>& type) {
    type.Base<Component>().Field("agent", &DoorDetector::agent);
}

void DoorDetector::OnTriggerEnter(Collider& other) {
    // The door component is looked for exactly two levels above the collider's object; a collider
    // mounted at another depth is ignored.
    const SceneObject* parent = other.Owner().Parent();
    if (!parent || !parent->Parent())
        return;
    if (const auto door = parent->Parent()->GetComponent<Interactive::DoorComponent>())
        _contacts.push_back({other, door});
}

void DoorDetector::OnTriggerExit(Collider& other) {
    std::erase_if(_contacts, [&](const Contact& contact) { return contact.leaf.Get() == &other; });
}

// Asked for as long as the door is touched: the NPC may turn towards it only later, or have it shut in its face.
void DoorDetector::OnUpdate() {
    for (const auto& [leaf, door] : _contacts) {
        // Either reference can become empty while the contact is still listed. An open door is
        // skipped, so it is not asked again until it has shut.
        if (!leaf || !door || door->IsOpened())
            continue;
        if (const Bounds bounds = leaf->WorldBounds(); !IsOnPath(bounds) && !IsOnBody(bounds))
            continue;
        _door = door;
        door->Open(false);
        door->CloseDelayed();
    }
}

bool DoorDetector::IsOnBody(const Bounds& bounds) const {
    // Clamping the waist to the box gives the box's nearest point. With an agent radius of 0.5, a
    // leaf 0.3 away counts as touching the body and one 0.6 away does not.
    const Vec3 waist = agent->Owner().Position() + Axis::Up;
    return glm::distance(waist, glm::clamp(waist, bounds.min, bounds.max)) < agent->Radius();
}

bool DoorDetector::IsOnPath(const Bounds& bounds) const {
    constexpr Vec3 AboveTheSill{0, 0.5f, 0};
    const std::vector<Vec3>& corners = agent->Path().corners;
    // Starting at 1 pairs each corner with the one before it; a path with fewer than two corners
    // has no legs and gives false.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 leg = corners[i] - corners[i - 1];
        const auto distance = bounds.Intersect({corners[i - 1] + AboveTheSill, Normalized(leg)});
        // The ray runs on past the corner, so a hit beyond the leg is refused: on a leg 3 long, a
        // box met at 4 does not count, though a later leg may still cross it.
        if (distance && *distance <= glm::length(leg))
            return true;
    }
    return false;
}

void NpcProjectileDetector::Describe(Type<NpcProjectileDetector>& type) {
    type.Base<Component>()
        .Field("projectileTag", &NpcProjectileDetector::projectileTag)
        .Field("audioSource", &NpcProjectileDetector::audioSource)
        .Field("hitSound", &NpcProjectileDetector::hitSound);
}

void NpcProjectileDetector::OnTriggerEnter(Collider& other) {
    constexpr float MinSpeed = 0.01f;
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // The speed is read at the moment of entry, so a projectile that lies still when the trigger
    // meets it is no shot.
    if (other.Owner().Tag() != projectileTag || !body || glm::length(body->Velocity()) < MinSpeed)
        return;
    _isShot = true;
    if (audioSource && hitSound)
        audioSource->PlayOneShot(hitSound);
}

} // namespace CodeBase::Ai
