#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Proxies.h"
#include "Engine/Scene/Scene.h"

#include <array>
#include <functional>
#include <map>
#include <set>

namespace Engine {

/// Mirrors the colliders and bodies that are switched on, steps the simulation and reports contacts.
/// Changes are only noted when they are made, and taken over before the next query or step.
class PhysicsWorld : public virtual Object, private btOverlapFilterCallback {
public:
    using Colliders = std::vector<ColliderProxy*>;

    PhysicsWorld();

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void MarkStale(ColliderProxy& collider);
    void MarkStale(Collider& collider) { MarkStale(collider.Proxy()); }
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    /// Takes over the changes noted so far.
    void Sync();

    void IgnoreLayers(Layer a, Layer b);
    bool LayersMeet(Layer a, Layer b) const { return !_ignored[a.index].Contains(b); }
    LayerMask LayersMeeting(Layer layer) const { return {~_ignored[layer.index].bits}; }

    /// The colliders whose bounds reach into the box or lie on the ray, oldest first.
    Colliders Near(const Bounds& bounds);
    Colliders Along(const Ray& ray, float length);
    /// Calls `visit` for each place where the two overlap, with the way out for `a`.
    void ForEachPenetration(btCollisionObject& a, btCollisionObject& b,
                            const std::function<void(Vec3 direction, float depth)>& visit);
    bool Overlap(btCollisionObject& a, btCollisionObject& b);

    int SceneRevision();

private:
    using PairKey = std::pair<unsigned, unsigned>;
    struct Simulation : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::releasePredictiveContacts;
    };
    struct Pair {
        Ref<Collider> a, b;
    };

    static PairKey KeyOf(const ColliderProxy& a, const ColliderProxy& b) { return std::minmax(a.id, b.id); }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    void Refresh(ColliderProxy& proxy);
    void SetObstacle(ColliderProxy& proxy, bool isObstacle);
    void LeaveBody(ColliderProxy& proxy);
    void Stir(ColliderProxy& proxy);
    void WakeBodiesAt(const btDbvtVolume& volume);
    void Assemble(BodyProxy& body);
    void Step();
    void Interpolate();

    // In ContactReports.cpp
    void ReportCollisions();
    void ReportTriggers();
    void FindOverlaps(ColliderProxy& proxy, std::map<PairKey, Pair>& found);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    Simulation _simulation{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btDbvt _tree;

    std::array<LayerMask, Layer::MaxCount> _ignored{};
    std::vector<BodyProxy*> _bodies;
    RefList<Collider> _stale;
    RefList<Collider> _stirred;
    std::map<PairKey, Pair> _overlapping;
    std::set<PairKey> _touching;
    RefList<Scene> _scenes;
    int _sceneRevision = 0;
    unsigned _lastId = 0;
};

} // namespace Engine
