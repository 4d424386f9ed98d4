/*
 * Holds the steps that all chores share, around the parts that each kind supplies. Init stores the
 * injected services and calls OnInit; StartTask sets up camera, panel and skip offer before
 * OnTaskStart; a kind's CompleteTask leads back to EndTask, which takes them down. The installers
 * put the task and its panel proxy into the container, and RegisterTasks makes the types known to
 * the runtime.
 */
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::Gameplay {
namespace {

// Offers the scene's task for injection. A scene that leaves the field empty registers nothing.
struct TaskSceneInstaller : Utility::SceneInstaller {
    static void Describe(Type<TaskSceneInstaller>& type) {
        type.Base<SceneInstaller>().Field("taskComponent", &TaskSceneInstaller::taskComponent);
    }

    void Register(ContainerBuilder& builder) override {
        if (taskComponent)
            builder.RegisterInstance(taskComponent);
    }

    Ref<TaskComponent> taskComponent;
};

// Lets a flow graph finish a task. The call is virtual, so the kind tidies up just as it does
// after normal play.
struct CompleteTask : Flow::ActionNode, Flow::ExposedReferenceNode<TaskComponent> {
    void Run() override { ResolvedReference()->CompleteTask(); }
};

} // namespace

void PlayerTaskView::Describe(Type<PlayerTaskView>& type) {
    type.Base<ProgressPanel>().Field("taskHint", &PlayerTaskView::taskHint);
}

void PlayerTaskView::ShowHint(const Utility::LocalizedStringWrapper& hint) {
    taskHint->Owner().SetActive(true);
    taskHint->SetWrapper(hint);
}

void TaskComponent::Describe(Type<TaskComponent>& type) {
    type.Base<AutoRegisterBehaviour>()
        .Field("virtualCamera", &TaskComponent::virtualCamera)
        .Field("needMovement", &TaskComponent::needMovement)
        .Field("taskHint", &TaskComponent::taskHint)
        .Field("taskStartedEvent", &TaskComponent::taskStartedEvent)
        .Field("taskCompletedEvent", &TaskComponent::taskCompletedEvent)
        .Method("StartTask", &TaskComponent::StartTask)
        .Inject(&TaskComponent::Init);
}

void TaskComponent::Init(Input::IInputSystem& inputSystem, Player::IMainCamera& mainCamera, PlayerTaskViewProxy& view,
                         Player::IObjectSocket& objectSocket, Ad::IRewardRequestService& rewardRequest,
                         Player::ILockedCursorRaycaster& raycaster) {
    // The view doubles as the mark of a finished Init. Without this return, a second injection
    // would run OnInit again and subscribe its handlers twice.
    if (_view)
        return;
    _inputSystem = inputSystem;
    _mainCamera = mainCamera;
    _view = view;
    _objectSocket = objectSocket;
    _rewardRequest = rewardRequest;
    _lockedCursorRaycaster = raycaster;
    // Comes last because a kind's OnInit may use the services stored above.
    OnInit();
}

void TaskComponent::StartTask() {
    if (!needMovement) {
        virtualCamera->Owner().SetActive(true);
        _view->SetProgress(0);
        _view->Show();
        _view->ShowHint(taskHint);
        // The skip callback goes straight to CompleteTask, so a kind must be ready to finish from
        // the moment the offer is shown.
        _rewardRequest->ShowRewardRequestView({this, &TaskComponent::CompleteTask});
    }
    taskStartedEvent();
    OnTaskStart();
}

// Mirrors StartTask and relies on the same `needMovement` value. The completed event fires for
// both sorts of task.
void TaskComponent::EndTask() {
    if (!needMovement) {
        _rewardRequest->HideRewardRequestView();
        virtualCamera->Owner().SetActive(false);
        _view->Hide();
    }
    taskCompletedEvent();
}

void TaskComponent::OnDestroy() {
    // A task destroyed halfway has not reached EndTask, and the offer would keep a callback to it.
    // The service is null if Init never ran.
    if (_rewardRequest)
        _rewardRequest->HideRewardRequestView();
}

void TaskInstaller::Register(ContainerBuilder& builder) {
    // One proxy serves all tasks resolved from this container. It is registered under its own
    // class because Init asks for that.
    builder.Register<PlayerTaskViewProxy>(Lifetime::Singleton).AsSelf().AsImplementedInterfaces();
}

// The kinds are hidden in their own source files, so each brings its function, and a new kind
// needs a call here.
void RegisterTasks(Runtime& runtime) {
    runtime.Types().Add<PlayerTaskView, TaskSceneInstaller, CompleteTask>();
    RegisterCleaningTask(runtime);
    RegisterDraggingTask(runtime);
    RegisterPaintingTask(runtime);
    RegisterSquatsTask(runtime);
}

} // namespace CodeBase::Gameplay
