/*
 * Makes scene objects face the player: one component drives an animator's look-at weights, another
 * turns its own object. Both take the player from the owner of the main camera, which is injected
 * into their shared base, and do nothing while that reference is empty. The animated one blends
 * its weight on the animator's IK event, which it hears only between `OnEnable` and `OnDisable`. A
 * flow node switches that component on or off.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Gameplay/Props/Props.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Gameplay {
namespace {

class PlayerWatcher : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<PlayerWatcher>& type) { type.Base<AutoRegisterBehaviour>().Inject(&PlayerWatcher::Init); }

    void Init(Player::IMainCamera& camera) { _player = camera.GetCamera().Owner(); }

protected:
    Ref<SceneObject> _player;
};

/// Turns a character's head towards the player while the player is near and in front.
class LookAtPlayer : public PlayerWatcher {
public:
    static void Describe(Type<LookAtPlayer>& type) {
        type.Base<PlayerWatcher>()
            .Field("lookWeight", &LookAtPlayer::lookWeight)
            .Field("bodyWeight", &LookAtPlayer::bodyWeight)
            .Field("headWeight", &LookAtPlayer::headWeight)
            .Field("eyesWeight", &LookAtPlayer::eyesWeight)
            .Field("clampWeight", &LookAtPlayer::clampWeight)
            .Field("maxDistance", &LookAtPlayer::maxDistance)
            .Field("viewAngle", &LookAtPlayer::viewAngle)
            .Field("blendSpeed", &LookAtPlayer::blendSpeed)
            .Field("animator", &LookAtPlayer::animator);
    }

private:
    void OnEnable() override { animator->OnAnimatorIK.Subscribe(this, &LookAtPlayer::Look); }
    // The animator may already be gone at this point, and then there is nothing to unsubscribe
    // from.
    void OnDisable() override {
        if (animator)
            animator->OnAnimatorIK.Unsubscribe(this);
    }

    void Look() {
        if (!_player)
            return;
        // Distance and angle are measured from the animator's owner, which need not be the object
        // that holds this component.
        const Vec3 toPlayer = _player->Position() - animator->Owner().Position();
        // `viewAngle` is the whole cone, so half of it counts to each side: with 120, a player 60
        // degrees off the forward direction is still in view.
        const bool inView =
            Angle(animator->Owner().Forward(), toPlayer) <= viewAngle / 2 && glm::length(toPlayer) <= maxDistance;
        // At a `blendSpeed` of 3 the weight takes a third of a second from 0 to 1, and as long
        // back, so the head never snaps.
        _currentWeight = MoveTowards(_currentWeight, inView ? lookWeight : 0, blendSpeed * Time::Delta());
        animator->LookAt() = {_player->Position(), _currentWeight, bodyWeight, headWeight, eyesWeight, clampWeight};
    }

    float lookWeight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 0.9f;
    float eyesWeight = 1;
    float clampWeight = 0.5f;
    float maxDistance = 10;
    float viewAngle = 120;
    float blendSpeed = 3;
    Ref<Animator> animator;

    // Outlasts a disable, so an enabled component goes on from the weight it had.
    float _currentWeight = 0;
};

class MarkerLookAtPlayer : public PlayerWatcher {
    void OnLateUpdate() override {
        if (_player)
            Owner().LookAt(_player->Position());
    }
};

struct SetActiveLookAtPlayer : Flow::ActionNode, Flow::ExposedReferenceNode<LookAtPlayer> {
    static void Describe(Type<SetActiveLookAtPlayer>& type) {
        type.Base<ExposedReferenceNode>().Field("active", &SetActiveLookAtPlayer::active);
    }

    void Run() override { ResolvedReference()->SetEnabled(active); }

    bool active = false;
};

} // namespace

void RegisterLookAt(Runtime& runtime) {
    runtime.Types().Add<LookAtPlayer, MarkerLookAtPlayer, SetActiveLookAtPlayer>();
}

} // namespace CodeBase::Gameplay
