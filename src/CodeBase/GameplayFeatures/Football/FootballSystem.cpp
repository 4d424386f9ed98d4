/*
 * Runs a football game as a series of attempts: a short preparation, aiming by swipe, a kick, and
 * the wait for the ball's report. _stage decides what input may do, and _pending holds the one
 * delayed step under way, so that ending an attempt can cancel it. Goals, misses and the panel's
 * button all lead to FinishAttempt, which prepares another attempt or announces the result.
 */
#include "CodeBase/GameplayFeatures/Football/FootballSystem.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::GameplayFeatures {
namespace {

constexpr float PreparationTime = 1;
constexpr float SwipeDeadZonePx = 20;
constexpr float MaxHorizontalAngle = 45;

} // namespace

void FootballView::Describe(Type<FootballView>& type) {
    type.Base<UiPanel>()
        .Field("nextAttempt", &FootballView::nextAttempt)
        .Field("attemptsCount", &FootballView::attemptsCount)
        .Field("goalsCount", &FootballView::goalsCount);
}

FootballSystem::FootballSystem() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::FootballView) {}

Task<> FootballSystem::LoadAsync() {
    co_await PanelOwner::LoadAsync();
    View().SetActiveNextAttemptBtn(true);
    View().OnReset().Subscribe(this, &FootballSystem::Reset);
}

void FootballSystem::Start(FootballComponent& component) {
    // A second Start during a game is ignored; End has to come first.
    if (_component)
        return;
    _component = component;
    component.OnGoal.Subscribe(this, &FootballSystem::Goal);
    component.OnMiss.Subscribe(this, &FootballSystem::FinishAttempt);
    _currentAttempts = component.Attempts();
    _goals = 0;
    View().SetAttemptsCount(_currentAttempts);
    View().SetGoalsCount(component.Goals(), _goals);
    View().Show();
    _pending = Prepare();
}

void FootballSystem::End() {
    // Cancelled first, as a delayed step would otherwise resume and use the component cleared
    // below.
    _pending.Cancel();
    _stage = Stage::Over;
    if (const Ref<FootballComponent> component = std::exchange(_component, nullptr)) {
        component->OnGoal.Unsubscribe(this);
        component->OnMiss.Unsubscribe(this);
        component->Pause();
        component->Hide();
    }
    View().Hide();
}

Task<> FootballSystem::Prepare() {
    _stage = Stage::Preparing;
    // Forgets the last swipe, so that each attempt measures from a new press.
    _startPoint.reset();
    _component->Prepare();
    co_await Delay(PreparationTime);
    _component->Play();
    _stage = Stage::Aiming;
}

void FootballSystem::Tick(float) {
    if (_stage != Stage::Aiming || !_component || IsPointerOverUIObject())
        return;
    if (HasPointer()) {
        // The first position pressed is kept as the origin until the pointer is released.
        _startPoint = _startPoint.value_or(PointerPosition());
        Aim(PointerPosition() - *_startPoint);
    } else if (_startPoint) {
        _pending = HandleKick();
    }
}

void FootballSystem::Aim(Vec2 swipe) {
    // Shares are measured against half the screen: with a centre of (960, 540), a swipe of (480,
    // 270) gives 0.5 each, so 22.5 degrees sideways. Below the dead zone the aim is straight ahead
    // at the lowest angle.
    const Vec2 share =
        glm::length(swipe) < SwipeDeadZonePx ? Vec2() : glm::clamp(swipe / Screen::Center(), -1.0f, 1.0f);
    // Swiping up or down raises the shot alike.
    _component->ShowTrajectory(MaxHorizontalAngle * share.x, std::abs(share.y));
}

Task<> FootballSystem::HandleKick() {
    // Set before the wait, so that Tick doesn't start a second kick.
    _stage = Stage::Kicked;
    co_await Frames(2); // A release that also presses the panel's button is no kick.
    // Charged only after the wait: a Reset in those frames cancels this step and charges the
    // attempt itself.
    --_currentAttempts;
    _component->KickBall();
}

void FootballSystem::Goal() {
    View().SetGoalsCount(_component->Goals(), ++_goals);
    FinishAttempt();
}

void FootballSystem::Reset() {
    if (_stage == Stage::Over)
        return;
    --_currentAttempts;
    FinishAttempt();
}

void FootballSystem::FinishAttempt() {
    _pending.Cancel();
    _component->Pause();
    _component->HideGoalTransform();
    View().SetAttemptsCount(std::max(_currentAttempts, 0));
    const bool isWon = _goals >= _component->Goals();
    // The win is checked first, so a deciding goal from the last attempt still counts. A game that
    // can't be won any more goes on until the attempts run out.
    if (!isWon && _currentAttempts > 0) {
        _pending = Prepare();
        return;
    }
    // Set before the result is announced, so that a Reset from then on does nothing.
    _stage = Stage::Over;
    (isWon ? OnWin : OnLose)(*_component);
}

} // namespace CodeBase::GameplayFeatures
