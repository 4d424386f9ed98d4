#include "CodeBase/Gameplay/Capture/CaptureSystem.h"

#include "CodeBase/Gameplay/Boosters/BoostersView.h"
#include "CodeBase/Gameplay/Capture/OnPlayerCaughtHandler.h"
#include "CodeBase/Interactive/DualStateInteractor.h"
#include "CodeBase/Utility/Log.h"
#include "Engine/Physics/Physics.h"

namespace CodeBase::Gameplay {

void CaptureView::Describe(Type<CaptureView>& type) {
    type.Base<UiPanel>().Field("rewardBtn", &CaptureView::rewardBtn).Field("giveUpBtn", &CaptureView::giveUpBtn);
}

CaptureSystem::CaptureSystem(SceneManagement::LoadingScreen& loadingScreen, Settings::IDifficultyService& difficulty,
                             Messages::IMessageSystem& messages, Player::IPlayerHandler& player,
                             Ad::IRewardedAdHandler& rewardedAds, Ad::IInterstitialHandler& interstitials,
                             Input::ICursorProvider& cursor, EndingSystem& endings)
    : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::CaptureView), _loadingScreen(loadingScreen),
      _difficulty(difficulty), _messages(messages), _player(player), _rewardedAds(rewardedAds),
      _interstitials(interstitials), _cursor(cursor), _endings(endings) {}

Task<> CaptureSystem::LoadAsync() {
    co_await PanelOwner::LoadAsync();
    if (_livesNotice)
        co_return;
    _livesNotice = co_await ResourceManagement::Resources::InstantiateAsync<NotificationView>(
        Utility::RuntimeConstants::AssetKeys::UI::NotificationView);
    if (!_livesNotice)
        throw Error("The template {} has no NotificationView",
                    Utility::RuntimeConstants::AssetKeys::UI::NotificationView);
    _livesNotice->Owner().SetName("LivesNotice");
    // The notice's heart with a plus is the extra life's; a capture takes one away.
    if (const auto icon = _livesNotice->Owner().Find("Notice/Icon"))
        icon->SetActive(false);
    // Play has resumed under it, and the player has just been moved: it stays long enough to be noticed.
    _livesNotice->SetHideDelay(4);
    _livesNotice->Hide();
}

void CaptureSystem::Construct() {
    View().OnShowReward().Subscribe(this, &CaptureSystem::ShowReward);
    View().OnGiveUp().Subscribe(this, &CaptureSystem::GiveUp);
    _lifeCount = _difficulty.SelectedDifficulty().LifeCount();
}

Task<> CaptureSystem::PlayerCaught(Ref<OnPlayerCaughtHandler> handler) {
    _handler = handler;
    --_lifeCount;
    Utility::Log::Default.D(fmt::format("The player is caught, with {} lives left", _lifeCount));
    OnChangeState(true);
    const bool hasLives = _lifeCount >= 1;

    co_await HandleCaughtAnimation();
    if (!hasLives && !_hasAd) {
        co_await ShowEnding();
        co_return;
    }
    co_await _interstitials.ShowInterstitial();
    if (hasLives) {
        co_await HandleCaught();
        co_return;
    }
    _hasAd = false;
    _awaitsAnswer = true;
    _cursor.ShowCursor();
    View().Show();
}

Task<> CaptureSystem::HandleCaughtAnimation() {
    const Ref<Ai::Npc> npc = _handler->CurrentNpc();
    _handler->DisableNpc();
    npc->GetNpcAnimator().PlayClip(npc->GrabAnimation());

    const Utility::Phrase* phrase = npc->PhrasesCollection().RandomCapturePhrase();
    float seconds = Utility::Phrase().duration;
    if (phrase)
        seconds = co_await _messages.ShowMessage(*phrase, npc->LipSync());
    SceneObject& camera = npc->GrabCamera();
    _grabCameraPosition = camera.LocalPosition();
    camera.SetActive(true);
    // A door he came through may still be swinging, so the view is kept clear of it for the whole grab.
    const double end = Time::Now() + seconds;
    do {
        FrameGrab(camera);
        co_await NextFrame();
    } while (Time::Now() < end);
    npc->GetNpcAnimator().StopPlayingGenericClip();
}

Task<> CaptureSystem::HandleCaught() {
    _handler->DisableNpc();
    co_await _loadingScreen.ShowAsync();
    co_await Delay(1);
    SceneObject& grabCamera = _handler->CurrentNpc()->GrabCamera();
    grabCamera.SetActive(false);
    grabCamera.SetLocalPosition(_grabCameraPosition);
    _player.SetPlayerPositionAndRotation(_handler->DefaultPlayerPos().Position(),
                                         _handler->DefaultPlayerPos().Rotation());
    co_await Delay(1);
    _handler->ResetNpc();
    OnChangeState(false);
    OnPlayerCaught();
    co_await _loadingScreen.HideAsync();
    ShowLivesLeft();
}

namespace {

/// Whether the grab's lens would see the collider: a solid, or an open door's leaf, which is a trigger only so that
/// it bars nobody's way.
bool IsInSight(const Collider& collider) {
    if (!collider.IsTrigger())
        return true;
    const auto door = collider.Owner().GetComponentInParent<Interactive::DualStateInteractor>();
    return door && door->Swings(collider);
}

} // namespace

void CaptureSystem::FrameGrab(SceneObject& camera) {
    constexpr float Margin = 0.2f;
    constexpr float Closest = 0.35f;
    constexpr float Shoulder = 0.3f;
    // From his face, at the camera's height above his feet, out to where the camera stands at rest.
    const Vec3 rest = _grabCameraPosition;
    const Vec3 face = camera.Parent() ? camera.Parent()->TransformPoint({0, rest.y, 0}) : camera.Position();
    const Vec3 out = camera.Parent() ? camera.Parent()->TransformPoint(rest) : camera.Position();
    const Vec3 way = out - face;
    const float length = glm::length(way);
    if (length <= Closest)
        return;
    // The lens sees to either side of its line as well: a jamb just beside it would fill half the picture.
    const Vec3 across = glm::cross(Axis::Up, way);
    const Vec3 side = glm::length(across) > 1e-4f ? glm::normalize(across) * Shoulder : Vec3(0);
    float share = 1;
    for (const Vec3& beside : {Vec3(0), side, -side}) {
        const Vec3 ray = way + beside;
        const float reach = glm::length(ray);
        for (const RaycastHit& hit :
             Physics::RaycastAll({face, ray / reach}, reach + Margin, LayerMask::Named({"Default", "Floor"}))) {
            if (IsInSight(*hit.collider)) {
                share = std::min(share, std::max(hit.distance - Margin, Closest) / reach);
                break;
            }
        }
    }
    camera.SetLocalPosition({rest.x * share, rest.y, rest.z * share});
}

void CaptureSystem::ShowLivesLeft() {
    // After a continue no life is left, and the next capture ends the game.
    Utility::LocalizedStringWrapper text{"Info", _lifeCount > 0 ? "LivesLeft" : "NoLivesLeft"};
    text.SetArgument("lives", std::to_string(_lifeCount));
    _livesNotice->ShowNotification(text);
}

void CaptureSystem::ShowReward() {
    // An advertisement that is closed early reports nothing, so the question stays open until a reward comes.
    if (_awaitsAnswer)
        _rewardedAds.ShowRewardedAd({this, [this](bool success) { AddLife(success); }});
}

void CaptureSystem::AddLife(bool success) {
    if (!std::exchange(_awaitsAnswer, false))
        return;
    _cursor.HideCursor();
    if (!success) {
        ShowEnding();
        return;
    }
    View().Hide();
    HandleCaught();
}

void CaptureSystem::GiveUp() {
    if (std::exchange(_awaitsAnswer, false))
        ShowEnding();
}

Task<> CaptureSystem::ShowEnding() {
    co_await _interstitials.ShowInterstitial();
    _endings.LoadGameOverCutscene();
    View().Hide();
}

} // namespace CodeBase::Gameplay
