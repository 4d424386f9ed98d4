/*
 * Drives the current bench from the pointer. Start switches a bench on, and each Tick then ends a
 * drag, feeds it a point on its plane or completes it. Completion releases the bench and raises
 * its OnCrafted, which StartCrafting passes on through "win", and then the system's own event. End
 * switches the bench off without either.
 */
#include "CodeBase/GameplayFeatures/Crafting/CraftingSystem.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

/// Reports at once, and again through "win" when its bench is complete.
struct StartCrafting : ActionNode, ExposedReferenceNode<CraftingComponent>, ServiceNode<CraftingSystem> {
    static void Describe(Type<StartCrafting>& type) {
        type.Base<ExposedReferenceNode>().Field("win", &StartCrafting::win);
    }

    void OnInit() override {
        ExposedReferenceNode::OnInit();
        ResolvedReference()->OnCrafted.Subscribe(this, [this] { NotifyExecuted(win); });
    }
    void Run() override { Service().Start(*ResolvedReference()); }
    NodeLinks& Output(int port) override { return port == 0 ? children : win; }

    NodeLinks win;
};

// Stops whichever bench is running, so it needs no reference to one.
struct EndCrafting : ActionNode, ServiceNode<CraftingSystem> {
    void Run() override { Service().End(); }
};

} // namespace

void CraftingSystem::Start(CraftingComponent& bench) {
    if (_bench)
        return;
    _bench = bench;
    bench.SetActive(true);
}

void CraftingSystem::End() {
    if (_bench)
        std::exchange(_bench, nullptr)->SetActive(false);
}

void CraftingSystem::Tick(float) {
    if (!_bench)
        return;
    // The exchange comes first so that the held state is stored on each tick with a bench. Held
    // before and not now means a release. A drop that finishes the bench is noticed on the next
    // tick, as this branch skips the crafted test.
    if (std::exchange(_wasHeld, HasPointer()) && !HasPointer()) {
        _bench->EndDragging();
    } else if (!_bench->IsCrafted()) {
        _bench->SetPosition(ScreenToWorldOnPlane(PointerPosition(), _bench->PlanePoint(), _bench->PlaneNormal()));
    } else {
        CraftingComponent& bench = *std::exchange(_bench, nullptr); // Its graph may start the next one.
        bench.Complete();
        OnCrafted(bench);
    }
}

// Distance along the ray is normal · (planePoint - origin) / approach. From a height of 2 straight
// down to a plane at 1.1, that is -0.9 / -1 = 0.9. A ray parallel to the plane would divide by
// about zero, and a negative distance means the plane lies behind the origin.
Vec3 CraftingSystem::ScreenToWorldOnPlane(Vec2 screenPoint, Vec3 planePoint, Vec3 planeNormal) const {
    const Ray ray = _mainCamera.GetCamera().ScreenPointToRay(screenPoint);
    const Vec3 normal = Normalized(planeNormal);
    const float approach = glm::dot(ray.direction, normal);
    if (Approximately(approach, 0))
        return planePoint;
    const float distance = glm::dot(normal, planePoint - ray.origin) / approach;
    return distance > 0 ? ray.At(distance) : planePoint;
}

// CraftingPartBase and BaseHandler are left out because they are abstract; only their concrete
// classes are added.
void RegisterCrafting(Runtime& runtime) {
    runtime.Types()
        .Add<CraftingComponent, CraftingPartSocket, SimpleCraftingPart, CombineCraftingPart, WireCraftingPart>();
    runtime.Types().Add<SimpleActivateHandler, CombineReceiptHandler, CombineReceiptHandlerView>();
    runtime.Types().Add<StartCrafting, EndCrafting>();
}

} // namespace CodeBase::GameplayFeatures
