/*
 * Graph nodes, a closet and a level state work together here to hide the player. The Hide node
 * marks the closet as occupied and calls HidingSystem, whose OnChangeState event drives
 * HidingState. StopHiding sends the same event with false and then releases the player from the
 * closet. Apart from that, opening a closet raises an event that can start a graph.
 */
#include "CodeBase/Gameplay/Hiding/Hiding.h"

#include "CodeBase/Ai/Points/HidingPlace.h"
#include "CodeBase/Flow/Graph/Nodes.h"
#include "Engine/Physics/Physics.h"

namespace CodeBase::Gameplay {
namespace {

constexpr float TurnToTheDoors = 0.6f;

using namespace Flow;

class HidingInCloset : public Ai::HidingPlace {
public:
    // SetPlayerInside is overloaded, so the cast is needed to choose the version without arguments
    // for scene events.
    static void Describe(Type<HidingInCloset>& type) {
        type.Base<HidingPlace>()
            .Field("openAnimationDelay", &HidingInCloset::openAnimationDelay)
            .Field("openingPositionNpc", &HidingInCloset::openingPositionNpc)
            .Field("colliders", &HidingInCloset::colliders)
            .Field("facingPoint", &HidingInCloset::facingPoint)
            .Method("SetPlayerInside", static_cast<void (HidingInCloset::*)()>(&HidingInCloset::SetPlayerInside));
    }

    bool IsPlayerInside() const override { return _isPlayerInside; }
    void SetPlayerInside(bool inside) override { _isPlayerInside = inside; }
    /// For a scene's event: the player is in.
    void SetPlayerInside() { SetPlayerInside(true); }
    SceneObject& OpenPosition() const override { return *openingPositionNpc; }
    /// What the player inside turns to look at.
    std::optional<Vec3> FacingPoint() const {
        // The point is optional in the scene. Without it the result is empty, and
        // HidingSystem::Hide leaves the view alone.
        return facingPoint ? std::optional(facingPoint->Position()) : std::nullopt;
    }

    Task<> Open() override {
        SetColliders(false);
        OnOpen();
        co_await Delay(openAnimationDelay);
        // Runs on its own, so whoever awaits Open goes on after openAnimationDelay. With the
        // default 0.3 the colliders come back about 2.3 seconds after the call.
        StartRoutine(RestoreColliders());
    }

    Event<> OnOpen;

private:
    Task<> RestoreColliders() {
        co_await Delay(2);
        SetColliders(true);
    }

    void SetColliders(bool isEnabled) const {
        for (const Ref<Collider>& collider : colliders)
            collider->SetEnabled(isEnabled);
    }

    float openAnimationDelay = 0.3f;
    Ref<SceneObject> openingPositionNpc;
    RefList<Collider> colliders;
    Ref<SceneObject> facingPoint;

    bool _isPlayerInside = false;
};

struct Hide : ActionNode, ExposedReferenceNode<HidingInCloset>, ServiceNode<HidingSystem> {
    void Run() override {
        // The closet counts as occupied before the state changes, so whatever reacts to
        // OnChangeState already sees the player inside.
        ResolvedReference()->SetPlayerInside(true);
        Service().Hide(ResolvedReference()->FacingPoint());
    }
};

struct StopHiding : ActionNode, ExposedReferenceNode<HidingInCloset>, ServiceNode<HidingSystem> {
    void Run() override {
        Service().EndHiding();
        ResolvedReference()->ReleasePlayer();
    }
};

struct NpcOpenHidingPlace : EntryNode, ExposedReferenceNode<HidingInCloset> {
    void OnInit() override {
        // This override replaces the base version, so it has to be called by hand, and before the
        // reference is used.
        ExposedReferenceNode::OnInit();
        ReportOn(ResolvedReference()->OnOpen);
    }
};

} // namespace

void HidingSystem::Hide(std::optional<Vec3> facingPoint) {
    if (_locomotion.IsSitting())
        _locomotion.TryStand();
    if (facingPoint)
        _look.TurnTowards(*facingPoint, TurnToTheDoors);
    // Sent last, when standing up and turning have already been requested.
    OnChangeState(true);
}

HidingState::HidingState(HidingSystem& hiding, PlayControls& controls, Player::IPlayerDetectionTarget& detectionTarget)
    : _controls(controls), _detectionTarget(detectionTarget) {
    // Entering and leaving are both driven by this one event: Hide sends true and EndHiding sends
    // false.
    hiding.OnChangeState.Subscribe(this, &HidingState::ChangeState);
}

Task<> HidingState::Enter() {
    _controls.Start(false);
    _controls.StartGraphs();
    _controls.StartInteraction();
    // Takes the player away as a target for detection. Exit must switch it on again, or the player
    // would stay undetected after hiding.
    _detectionTarget.SetActive(false);
    return {};
}

Task<> HidingState::Exit() {
    _controls.Stop();
    _detectionTarget.SetActive(true);
    _controls.StopNpcs();
    return {};
}

void RegisterHiding(Runtime& runtime) {
    runtime.Types().Add<HidingInCloset, Hide, StopHiding, NpcOpenHidingPlace>();
}

} // namespace CodeBase::Gameplay
