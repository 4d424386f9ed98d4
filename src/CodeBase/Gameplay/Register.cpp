/*
 * Gathers the type registration of all gameplay areas behind one call, and adds the scene
 * handlers, scene changers and scopes that have no registration function of their own here. It
 * also defines the trigger that starts a level change.
 */
#include "CodeBase/Gameplay/Register.h"

#include "CodeBase/Gameplay/Boosters/Boosters.h"
#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Gameplay/Hiding/Hiding.h"
#include "CodeBase/Gameplay/Levels/CutsceneReadyHandler.h"
#include "CodeBase/Gameplay/Levels/SceneChanger.h"
#include "CodeBase/Gameplay/Levels/SceneReadyHandler.h"
#include "CodeBase/Gameplay/Props/Props.h"
#include "CodeBase/Gameplay/Scopes/GameplayCoreScope.h"
#include "CodeBase/Gameplay/Scopes/GameplaySceneScope.h"
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"
#include "CodeBase/Gameplay/Tutorial/TutorialState.h"
#include "Engine/Physics/Physics.h"

namespace CodeBase::Gameplay {

namespace {

/// Changes the level when the player walks into its trigger.
class TriggerSceneChanger : public SceneChanger, public virtual ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
        // The tag is compared exactly, so other colliders pass through without effect.
        if (other.Owner().Tag() == "Player")
            ChangeScene();
    }
};

} // namespace

// `TriggerSceneChanger` sits in the unnamed namespace and can be named only in this file, so its
// registration has to stay here.
void RegisterGameplay(Runtime& runtime) {
    RegisterTasks(runtime);
    RegisterProps(runtime);
    runtime.Types().Add<AutoSceneReadyHandler, CutsceneReadyHandler, TriggerSceneChanger>();
    RegisterCapture(runtime);
    RegisterHiding(runtime);
    RegisterBoosters(runtime);
    RegisterTutorial(runtime);
    RegisterEndings(runtime);
    runtime.Types().Add<AutoSceneReadyHandler, TriggerSceneChanger>();
    runtime.Types().Add<GameplayCoreScope, GameplaySceneScope, SceneChanger, PlayerEntrancePoint>();
}

} // namespace CodeBase::Gameplay
