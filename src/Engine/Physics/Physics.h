#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Physics/Rigidbody.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

/// Whether a query finds triggers.
enum class Triggers { Hit, Ignore };

/// Queries see every collider where its object is now, even if it has moved since the last fixed step.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};
inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr LayerMask DefaultLayers = LayerMask::All().Without(Layers::IgnoreRaycast);

/// The nearest hit. A ray does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = DefaultLayers,
                                  Triggers triggers = Triggers::Hit);
/// One hit for each collider on the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = DefaultLayers,
                                   Triggers triggers = Triggers::Hit);

/// One hit for each collider that a ball meets as it moves along the ray, nearest first: the distance is how far its
/// centre has come, the point where it touches. A ball does not hit a collider that it starts in, nor a character.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Unlimited,
                                      LayerMask mask = DefaultLayers, Triggers triggers = Triggers::Hit);

/// The colliders that reach into a sphere, oldest first.
RefList<Collider> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                Triggers triggers = Triggers::Hit);
/// Whether anything reaches into the capsule whose caps have these centres. Character controllers do not count.
bool CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask mask = DefaultLayers, Triggers triggers = Triggers::Hit);

/// Colliders on these two layers neither collide nor trigger each other. Queries are not affected.
void IgnoreLayerCollision(Layer a, Layer b);
/// The layers whose colliders those on this one collide with.
LayerMask CollidingLayers(Layer layer);

/// Changes when a scene with colliders comes or goes.
int SceneRevision();

} // namespace Physics

void RegisterPhysics(Runtime& runtime);

} // namespace Engine
