#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Gameplay {
namespace {

/// A place for one box. The box that it starts with is its own, and returns to it on a reset.
class BoxSlot : public Component {
public:
    static void Describe(Type<BoxSlot>& type) { type.Base<Component>().Field("box", &BoxSlot::box); }

    bool IsEmpty() const { return !box; }
    bool IsHomeOf(const SceneObject& value) const { return _boxReference.Get() == &value; }

    Ref<SceneObject> GetBox() {
        box = nullptr;
        return _boxReference;
    }

    void SetBox(SceneObject& value) {
        value.SetPositionAndRotation(Owner().Position(), Owner().Rotation());
        box = value;
    }

    void ResetSlot() {
        box = nullptr;
        if (_boxReference) {
            SetBox(*_boxReference);
            box->SetActive(true);
        }
    }

    void CompleteSlot() const {
        if (_boxReference)
            _boxReference->SetActive(false);
    }

private:
    void OnCreate() override { _boxReference = box; }

    Ref<SceneObject> box;

    Ref<SceneObject> _boxReference;
};

class BoxContainer : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(Type<BoxContainer>& type) {
        type.Base<Component>()
            .Field("slots", &BoxContainer::slots)
            .Field("counter", &BoxContainer::counter)
            .Field("onInteracted", &BoxContainer::onInteracted);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (_isActive)
            OnClicked();
    }

    void SetActive(bool active) {
        UpdateCounter();
        _isActive = active;
    }

    bool HasBox() const { return static_cast<bool>(FirstSlot(false)); }

    Ref<SceneObject> GetBox() const {
        const Ref<BoxSlot> slot = FirstSlot(false);
        Ref<SceneObject> box = slot ? slot->GetBox() : nullptr;
        UpdateCounter();
        onInteracted();
        return box;
    }

    void SetBox(SceneObject& box) const {
        if (const Ref<BoxSlot> slot = FirstSlot(true))
            slot->SetBox(box);
        onInteracted();
        UpdateCounter();
    }

    /// The box goes back to the slot that it came from.
    void PutBack(SceneObject& box) const {
        if (const auto home =
                std::ranges::find_if(slots, [&](const Ref<BoxSlot>& slot) { return slot->IsHomeOf(box); });
            home != slots.end())
            (*home)->SetBox(box);
        UpdateCounter();
    }

    void ResetContainer() const {
        for (const Ref<BoxSlot>& slot : slots)
            slot->ResetSlot();
        UpdateCounter();
    }

    void CompleteContainer() const {
        for (const Ref<BoxSlot>& slot : slots)
            slot->CompleteSlot();
    }

    Event<> OnClicked;

private:
    Ref<BoxSlot> FirstSlot(bool empty) const {
        const auto found = std::ranges::find(slots, empty, &BoxSlot::IsEmpty);
        return found == slots.end() ? nullptr : *found;
    }

    void UpdateCounter() const {
        counter->SetText(fmt::format("{}/{}", std::ranges::count(slots, false, &BoxSlot::IsEmpty), slots.size()));
    }

    RefList<BoxSlot> slots;
    Ref<Text> counter;
    DesignerEvent onInteracted;

    bool _isActive = false;
};

/// Carrying boxes one by one from one stack to another.
class DraggingTask : public TaskComponent {
public:
    static void Describe(Type<DraggingTask>& type) {
        type.Base<TaskComponent>()
            .Field("startContainer", &DraggingTask::startContainer)
            .Field("endContainer", &DraggingTask::endContainer)
            .Inject(&DraggingTask::ListenForCaptures);
    }

    void CompleteTask() override {
        EndTask();
        for (const auto& container : {startContainer, endContainer}) {
            container->SetActive(false);
            container->CompleteContainer();
        }
        Release(*startContainer);
    }

private:
    void ListenForCaptures(CaptureSystem& captures) {
        captures.OnPlayerCaught.Unsubscribe(this);
        captures.OnPlayerCaught.Subscribe(this, &DraggingTask::PutBack);
    }

    void OnCreate() override {
        startContainer->OnClicked.Subscribe(this, &DraggingTask::PickUp);
        endContainer->OnClicked.Subscribe(this, &DraggingTask::Drop);
    }

    // A carried box hangs on the player, who outlives the level.
    void OnDisable() override { Destroy(std::exchange(_currentBox, nullptr)); }

    // Low in the view, the box shows that it is carried; seen from any other camera (a mini-game's, a cutscene's) it
    // would hang in the air where the player stands, or in front of what the player works at.
    void OnLateUpdate() override {
        if (_currentBox)
            _currentBox->SetActive(_mainCamera->ShowsPlayersView());
    }

    void OnTaskStart() override {
        Release(*startContainer);
        for (const auto& container : {startContainer, endContainer}) {
            container->ResetContainer();
            container->SetActive(true);
        }
    }

    void PickUp() {
        if (_currentBox)
            return;
        _currentBox = startContainer->GetBox();
        if (!_currentBox)
            return;
        _currentBox->SetParent(&_objectSocket->CarryTransform());
        _currentBox->SetLocalPose(Vec3(0), Quat(), _currentBox->LocalScale());
    }

    void Drop() {
        const Ref<SceneObject> box = Release(*endContainer);
        if (!box)
            return;
        endContainer->SetBox(*box);
        if (!startContainer->HasBox())
            CompleteTask();
    }

    /// A capture puts the player back far from the stacks, and the box that they carried back on the stack that it
    /// was taken from, to be carried again.
    void PutBack() {
        if (const Ref<SceneObject> box = Release(*startContainer))
            startContainer->PutBack(*box);
    }

    /// Takes the carried box, if there is one, off the player and back into the level.
    Ref<SceneObject> Release(const BoxContainer& container) {
        if (_currentBox) {
            _currentBox->SetParent(&container.Owner());
            _currentBox->SetActive(true);
        }
        return std::exchange(_currentBox, nullptr);
    }

    Ref<BoxContainer> startContainer;
    Ref<BoxContainer> endContainer;

    Ref<SceneObject> _currentBox;
};

} // namespace

void RegisterDraggingTask(Runtime& runtime) {
    runtime.Types().Add<DraggingTask, BoxContainer, BoxSlot>();
}

} // namespace CodeBase::Gameplay
