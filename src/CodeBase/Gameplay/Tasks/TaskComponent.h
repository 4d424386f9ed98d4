/*
 * Declares the base of all chores and the panel that they share. The base owns the order of a run,
 * while a kind fills in OnInit, OnTaskStart and CompleteTask and reaches the injected services
 * through the protected fields. Those fields are empty until Init has run, so a kind must not use
 * them in OnCreate.
 */
#pragma once

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/GameplayFeatures/FeatureView.h"
#include "CodeBase/Input/InputSystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"
#include "Engine/Cinematics/VirtualCamera.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Gameplay {

class PlayerTaskView : public GameplayFeatures::ProgressPanel {
public:
    static void Describe(Type<PlayerTaskView>& type);

    void ShowHint(const Utility::LocalizedStringWrapper& hint);

private:
    Ref<Utility::LocalizedText> taskHint;
};

// Stands between the tasks and the panel: it asks its base for the view on each call and keeps no
// reference itself.
class PlayerTaskViewProxy : public ResourceManagement::PanelOwner<PlayerTaskView> {
public:
    PlayerTaskViewProxy() : PanelOwner("PlayerTaskView") {}

    void Show() const { View().Show(); }
    void Hide() const { View().Hide(); }
    void SetProgress(float fraction) const { View().SetProgress(fraction); }
    void ShowHint(const Utility::LocalizedStringWrapper& hint) const { View().ShowHint(hint); }
};

/// A chore. Unless it `needMovement`, it has its own camera, the task panel, and a button to skip it for a reward.
class TaskComponent : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<TaskComponent>& type);

    /// Only the first call counts.
    void Init(Input::IInputSystem& inputSystem, Player::IMainCamera& mainCamera, PlayerTaskViewProxy& view,
              Player::IObjectSocket& objectSocket, Ad::IRewardRequestService& rewardRequest,
              Player::ILockedCursorRaycaster& raycaster);
    void StartTask();
    /// Finishes it now, however far it has come: the kind tidies up and calls `EndTask`.
    virtual void CompleteTask() = 0;

protected:
    // Runs once, after the services are stored; the place for subscriptions that last as long as
    // the task.
    virtual void OnInit() {}
    // Runs on every start, after the started event, and has to clear what an earlier run left
    // behind.
    virtual void OnTaskStart() = 0;
    // Each CompleteTask must call this, or the camera, the panel and the skip offer stay on.
    void EndTask();

    Ref<Input::IInputSystem> _inputSystem;
    Ref<Player::IMainCamera> _mainCamera;
    Ref<PlayerTaskViewProxy> _view;
    Ref<Player::IObjectSocket> _objectSocket;
    Ref<Player::ILockedCursorRaycaster> _lockedCursorRaycaster;

private:
    void OnDestroy() override;

    Ref<VirtualCamera> virtualCamera;
    // True for a task done while walking about, such as carrying boxes; it then gets only the
    // started and completed events from the base.
    bool needMovement = false;
    Utility::LocalizedStringWrapper taskHint;
    DesignerEvent taskStartedEvent;
    DesignerEvent taskCompletedEvent;

    // Private because showing and hiding the skip offer is the base's work alone.
    Ref<Ad::IRewardRequestService> _rewardRequest;
};

class TaskInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterTasks(Runtime& runtime);
void RegisterCleaningTask(Runtime& runtime);
void RegisterDraggingTask(Runtime& runtime);
void RegisterPaintingTask(Runtime& runtime);
void RegisterSquatsTask(Runtime& runtime);

} // namespace CodeBase::Gameplay
