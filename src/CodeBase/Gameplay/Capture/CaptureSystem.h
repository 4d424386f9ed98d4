#pragma once

#include "CodeBase/Gameplay/Endings/EndingSystem.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Messages/MessageSystem.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Settings/Difficulty.h"

namespace CodeBase::Gameplay {

class NotificationView;
class OnPlayerCaughtHandler;

/// The offer of one more try, after the last life.
class CaptureView : public Utility::UiPanel {
public:
    static void Describe(Type<CaptureView>& type);

    Event<>& OnShowReward() const { return rewardBtn->OnClick; }
    Event<>& OnGiveUp() const { return giveUpBtn->OnClick; }

private:
    Ref<Button> rewardBtn;
    Ref<Button> giveUpBtn;
};

/// Counts the lives of a playthrough and plays each capture.
class CaptureSystem : public ResourceManagement::PanelOwner<CaptureView>,
                      public Flow::Constructed,
                      public virtual Flow::IGraphContext {
public:
    CaptureSystem(SceneManagement::LoadingScreen& loadingScreen, Settings::IDifficultyService& difficulty,
                  Messages::IMessageSystem& messages, Player::IPlayerHandler& player,
                  Ad::IRewardedAdHandler& rewardedAds, Ad::IInterstitialHandler& interstitials,
                  Input::ICursorProvider& cursor, EndingSystem& endings);

    /// Also makes the notice of the lives left.
    Task<> LoadAsync() override;
    void Construct() override;
    Task<> PlayerCaught(Ref<OnPlayerCaughtHandler> handler);
    void AddLife() { ++_lifeCount; }
    int LifeCount() const { return _lifeCount; }

    /// True enters the capture state, false leaves it.
    Event<bool> OnChangeState;
    /// A capture is over and play goes on.
    Event<> OnPlayerCaught;

private:
    Task<> HandleCaughtAnimation();
    Task<> HandleCaught();
    /// Brings the grab camera in front of whatever stands between its place at rest and his face, so that the grab
    /// is seen; called every frame of the grab.
    void FrameGrab(SceneObject& camera);
    void ShowLivesLeft();
    void ShowReward();
    /// The rewarded advertisement's answer.
    void AddLife(bool success);
    void GiveUp();
    Task<> ShowEnding();

    SceneManagement::LoadingScreen& _loadingScreen;
    Settings::IDifficultyService& _difficulty;
    Messages::IMessageSystem& _messages;
    Player::IPlayerHandler& _player;
    Ad::IRewardedAdHandler& _rewardedAds;
    Ad::IInterstitialHandler& _interstitials;
    Input::ICursorProvider& _cursor;
    EndingSystem& _endings;
    Ref<OnPlayerCaughtHandler> _handler;
    Ref<NotificationView> _livesNotice;
    Vec3 _grabCameraPosition; ///< Where the grab camera stood by his head before it was moved in.
    int _lifeCount = 3;
    bool _hasAd = true;
    bool _awaitsAnswer = false;
};

class CaptureInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override {
        builder.Register<CaptureSystem>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    }
};

void RegisterCapture(Runtime& runtime);

} // namespace CodeBase::Gameplay
