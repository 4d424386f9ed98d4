/*
 * Implements a chore in which stains are clicked away. Each stain counts its own clicks and raises
 * events, to which the task answers by playing the wipe animation and recounting the finished
 * stains. When all are finished, or the task is completed early, the stains are hidden and set
 * back to zero clicks, ready for another start.
 */
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Pointer.h"

namespace CodeBase::Gameplay {
namespace {

/// A stain that fades with each click.
class Dirt : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(Type<Dirt>& type) { type.Base<Component>().Field("completeEvent", &Dirt::completeEvent); }

    bool IsCompleted() const { return _currentClicks >= _clickCount; }

    // A count below 1 is raised to 1, which keeps the fade from dividing by zero and a fresh stain
    // from counting as completed.
    void ResetTask(int count) {
        _clickCount = std::max(count, 1);
        _currentClicks = 0;
        Owner().SetActive(true);
    }

    void SetActive(bool active) {
        _active = active;
        Owner().SetActive(active);
        if (active)
            SetAlpha(1);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (!_active)
            return;
        ++_currentClicks;
        OnClicked(*this);
        // With 10 clicks needed, the third leaves an alpha of 0.7 and the tenth leaves 0.
        SetAlpha(1 - static_cast<float>(_currentClicks) / static_cast<float>(_clickCount));
        if (!IsCompleted())
            return;
        // For the last stain this call ends the whole task, and ResetDirt has set the click count
        // back to 0 when it returns. Completion therefore has to be tested before this line, not
        // after it.
        OnCompleted(*this);
        Owner().SetActive(false);
        completeEvent();
    }

    Event<Dirt&> OnClicked;
    Event<Dirt&> OnCompleted;

private:
    void SetAlpha(float alpha) const {
        Owner().GetComponentInChildren<Renderer>()->MaterialInstance().SetFloat(ShaderProperty::Alpha, alpha);
    }

    DesignerEvent completeEvent;

    int _clickCount = 1;
    int _currentClicks = 0;
    bool _active = false;
};

class CleaningTask : public TaskComponent {
public:
    static void Describe(Type<CleaningTask>& type) {
        type.Base<TaskComponent>()
            .Field("dirtList", &CleaningTask::dirtList)
            .Field("clickCount", &CleaningTask::clickCount)
            .Field("onClicked", &CleaningTask::onClicked)
            .Field("onDirtCleaned", &CleaningTask::onDirtCleaned)
            .Field("animator", &CleaningTask::animator);
    }

    // Reached from the last stain or from an early finish, so it must undo OnTaskStart whatever
    // the number of stains left.
    void CompleteTask() override {
        _lockedCursorRaycaster->SetActiveLockedCursorRaycaster(true);
        EndTask();
        ResetDirt();
    }

private:
    // Init lets this run only once per task, so the stains' events are not subscribed twice when
    // the task is repeated.
    void OnInit() override {
        ResetDirt();
        for (const Ref<Dirt>& dirt : dirtList) {
            dirt->OnCompleted.Subscribe(this, &CleaningTask::CheckCompletion);
            dirt->OnClicked.Subscribe(this, &CleaningTask::Wipe);
        }
    }

    void OnTaskStart() override {
        for (const Ref<Dirt>& dirt : dirtList)
            dirt->SetActive(true);
        _lockedCursorRaycaster->SetActiveLockedCursorRaycaster(false);
    }

    void ResetDirt() const {
        for (const Ref<Dirt>& dirt : dirtList) {
            dirt->ResetTask(clickCount);
            dirt->SetActive(false);
        }
    }

    void Wipe(Dirt& dirt) const {
        animator->Owner().SetPosition(dirt.Owner().Position());
        animator->SetTrigger("Play");
        onClicked();
    }

    // Counts afresh instead of keeping a tally: one stain of four gives 0.25. Only stains in the
    // list lead here, so the list is not empty when its size divides.
    void CheckCompletion() {
        onDirtCleaned();
        const auto cleaned = std::ranges::count_if(dirtList, &Dirt::IsCompleted);
        _view->SetProgress(static_cast<float>(cleaned) / static_cast<float>(dirtList.size()));
        if (cleaned == std::ssize(dirtList))
            CompleteTask();
    }

    RefList<Dirt> dirtList;
    int clickCount = 10;
    DesignerEvent onClicked;
    DesignerEvent onDirtCleaned;
    Ref<Animator> animator;
};

} // namespace

void RegisterCleaningTask(Runtime& runtime) {
    runtime.Types().Add<CleaningTask, Dirt>();
}

} // namespace CodeBase::Gameplay
