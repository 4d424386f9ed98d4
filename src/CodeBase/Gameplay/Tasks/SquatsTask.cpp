/*
 * Implements a chore in which taps push a bar up against a steady drain. Tap only changes the
 * progress value; the Run loop drains it every frame, detects a full bar and updates what is
 * shown. After a full bar the loop lets it fall quickly and taps are ignored until it is nearly
 * empty. The loop lasts as long as the running flag, which CompleteTask clears.
 */
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cinematics/Spline.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::Gameplay {
namespace {

/// What the player taps.
class PushUpHelper : public Component, public virtual IPointerClickHandler {
public:
    void SetActive(bool active) {
        _active = active;
        Owner().SetActive(active);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (_active)
            OnClick();
    }

    Event<> OnClick;

private:
    bool _active = false;
};

/// Pull-ups: taps fill a bar that keeps draining, and each full bar is one repetition.
class SquatsTask : public TaskComponent {
public:
    static void Describe(Type<SquatsTask>& type) {
        type.Base<TaskComponent>()
            .Field("decaySpeed", &SquatsTask::decaySpeed)
            .Field("fillPerClick", &SquatsTask::fillPerClick)
            .Field("resetSpeed", &SquatsTask::resetSpeed)
            .Field("squatsCount", &SquatsTask::squatsCount)
            .Field("helper", &SquatsTask::helper)
            .Field("splineDolly", &SquatsTask::splineDolly)
            .Field("audioSource", &SquatsTask::audioSource)
            .Field("ui", &SquatsTask::ui)
            .Field("progressBar", &SquatsTask::progressBar)
            .Field("targetAnimation", &SquatsTask::targetAnimation)
            .Field("animator", &SquatsTask::animator)
            .Field("rndClips", &SquatsTask::rndClips)
            .Field("rndChance", &SquatsTask::rndChance)
            .Field("rndAudioSource", &SquatsTask::rndAudioSource);
    }

    // May be called from inside Run, through CountRepetition, or from outside at any moment.
    // Clearing the flag lets the loop end by itself in both cases.
    void CompleteTask() override {
        _running = false;
        audioSource->Stop();
        ShowParts(false);
        EndTask();
    }

private:
    // Must stay below 1: the drain is applied before the test, so even a bar that a tap has just
    // filled to 1 is a little lower by then.
    static constexpr float Top = 0.95f;
    static constexpr float Bottom = 0.05f;

    void OnCreate() override { Pose(); }
    void OnInit() override { helper->OnClick.Subscribe(this, &SquatsTask::Tap); }

    void OnTaskStart() override {
        _progress = 0;
        _current = 0;
        _resetting = false;
        _running = true;
        ShowParts(true);
        ShowProgress();
        audioSource->Play();
        // After a quick restart the old loop may still be waiting for its next frame. It would
        // find the flag set again and drain the bar alongside the new loop.
        _loop.Cancel();
        _loop = Run();
    }

    void ShowParts(bool shown) const {
        helper->SetActive(shown);
        ui->SetActive(shown);
        targetAnimation->SetActive(shown);
    }

    // With the default values a tap adds 0.25 and a second drains 0.25, so the bar climbs only
    // with more than one tap a second.
    void Tap() {
        if (_running && !_resetting)
            _progress = Clamp01(_progress + fillPerClick);
    }

    Task<> Run() {
        for (co_await NextFrame(); _running; co_await NextFrame()) {
            // At the default reset speed of 1, the fall from 0.95 to 0.05 takes about 0.9 seconds.
            _progress = Clamp01(_progress - (_resetting ? resetSpeed : decaySpeed) * Time::Delta());
            if (_resetting)
                _resetting = _progress > Bottom;
            else if (_progress >= Top)
                CountRepetition();
            // CountRepetition may just have completed the task, whose panel and parts are then no
            // longer to be updated.
            if (_running)
                ShowProgress();
        }
    }

    void CountRepetition() {
        _resetting = true;
        if (Random::Value() < rndChance && !rndClips.empty())
            rndAudioSource->PlayOneShot(rndClips[Random::Range(0, static_cast<int>(rndClips.size()))]);
        // A count of 0 or less still takes one full bar, since the test comes after the increment.
        if (++_current >= squatsCount)
            CompleteTask();
    }

    // The bar's value drives the camera, the slider and the pose, while the task panel shows
    // repetitions: 3 of 10 give 0.3. The lower limit of 1 prevents a division by zero.
    void ShowProgress() const {
        splineDolly->SetCameraPosition(_progress);
        progressBar->SetValue(_progress);
        Pose();
        _view->SetProgress(static_cast<float>(_current) / static_cast<float>(std::max(squatsCount, 1)));
    }

    // The progress serves as the time within the animation, so the body follows the bar up and
    // down. Evaluate applies the pose at once.
    void Pose() const {
        animator->Play("Pull-up", _progress);
        animator->Evaluate();
    }

    float decaySpeed = 0.25f;
    float fillPerClick = 0.25f;
    float resetSpeed = 1;
    int squatsCount = 10;
    Ref<PushUpHelper> helper;
    Ref<SplineDolly> splineDolly;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> ui;
    Ref<Slider> progressBar;
    Ref<SceneObject> targetAnimation;
    Ref<Animator> animator;
    RefList<AudioClip> rndClips;
    float rndChance = 0.2f;
    Ref<AudioSource> rndAudioSource;

    float _progress = 0;
    int _current = 0;
    bool _resetting = false;
    bool _running = false;
    Task<> _loop;
};

} // namespace

void RegisterSquatsTask(Runtime& runtime) {
    runtime.Types().Add<SquatsTask, PushUpHelper>();
}

} // namespace CodeBase::Gameplay
