#include "CodeBase/Cutscene/CutsceneScope.h"

#include "CodeBase/Flow/ScopeFlow.h"
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/InputSystem.h"
#include "CodeBase/SceneManagement/SceneLoadService.h"
#include "CodeBase/Settings/InputSettings.h"

namespace CodeBase::Cutscene {
namespace {

using namespace SceneManagement;

/// A cutscene scene has no on-screen controls.
class NoDeadZone : public virtual Input::IMobileDeadZone {
    std::optional<Rect> ScreenRect() const override { return std::nullopt; }
};

/// Lets the player turn the view a little.
class CutsceneCamera : public Input::LookActionsListener, public virtual Flow::ITick {
public:
    CutsceneCamera(Utility::IPlatformDetector& platform, Input::IMobileDeadZone& deadZone, VirtualCamera& camera,
                   Settings::IInputSettingsService& inputSettings)
        : LookActionsListener(platform, deadZone), _camera(camera), _inputSettings(inputSettings) {}

    void Tick(float deltaTime) override { _deltaTime = deltaTime; }

private:
    static constexpr float MaxPitch = 40;
    static constexpr float MaxYaw = 60;

    using LookActionsListener::OnLook;
    void OnLook(Vec2 delta) override {
        const Vec2 turn = delta * _inputSettings.Sensitivity() * _deltaTime;
        _pitch = glm::clamp(_pitch - turn.y, -MaxPitch, MaxPitch);
        _yaw = glm::clamp(_yaw + turn.x, 0.0f, MaxYaw);
        _camera->Owner().SetLocalRotation(FromEuler({_pitch, _yaw, 0}));
    }

    Ref<VirtualCamera> _camera;
    Settings::IInputSettingsService& _inputSettings;
    float _deltaTime = 0;
    float _pitch = 0;
    float _yaw = 0;
};

class CutsceneFlow : public Flow::ScopeFlow, public Input::PauseActionsListener, public virtual ITickable {
public:
    CutsceneFlow(Resolver& scope, ISceneConfigs& sceneConfigs, ISceneLoadService& sceneLoader,
                 Input::ICursorProvider& cursor, CutsceneStarter& starter, CutsceneHud& hud, SceneConfig& nextScene,
                 RefList<Flow::ITick> ticks)
        : ScopeFlow(scope), _scope(scope), _sceneConfigs(sceneConfigs), _sceneLoader(sceneLoader), _cursor(cursor),
          _starter(starter), _hud(hud), _nextScene(nextScene), _ticks(std::move(ticks)) {}

    void Tick() override {
        if (_isInitiated)
            for (const Ref<Flow::ITick>& tick : _ticks)
                tick->Tick(Time::Delta());
    }

private:
    Task<> PrepareSystems() override {
        _scope.Resolve<Input::IInputSystem>(); // Not a constructor argument: it needs this flow as a listener.
        co_await LoadAndConstruct();
        _cursor.ShowCursor();
        _hud->OnSkip.Subscribe(this, &CutsceneFlow::LoadNext);
        _starter->OnCutsceneEnded.Subscribe(this, &CutsceneFlow::LoadNext);
        _isInitiated = true;
        _starter->Play();
    }

    void OnPause() override { LoadNext(); }

    void LoadNext() {
        if (std::exchange(_sceneLoading, true))
            return;
        SceneConfig& next = ListedNextScene();
        if (&next == &_sceneConfigs.GameplayCoreScene())
            _sceneLoader.LoadGameplayCoreAsync();
        else
            _sceneLoader.LoadSingleSceneAsync(next, false);
    }

    /// The scene list's own configuration, which unlike the scope's outlives the load.
    SceneConfig& ListedNextScene() const {
        for (SceneConfig* listed :
             {&_sceneConfigs.GameplayCoreScene(), &_sceneConfigs.MainMenuScene(), &_sceneConfigs.EmptyScene(),
              &_sceneConfigs.CutsceneOneScene(), &_sceneConfigs.GameOverCutscene()})
            if (listed->SceneReference() == _nextScene->SceneReference())
                return *listed;
        throw Error("{} is not in the scene list", _nextScene->SceneReference().Path());
    }

    Resolver& _scope;
    ISceneConfigs& _sceneConfigs;
    ISceneLoadService& _sceneLoader;
    Input::ICursorProvider& _cursor;
    Ref<CutsceneStarter> _starter;
    Ref<CutsceneHud> _hud;
    Ref<SceneConfig> _nextScene;
    RefList<Flow::ITick> _ticks;
    bool _isInitiated = false;
    bool _sceneLoading = false;
};

} // namespace

void CutsceneScope::Describe(Type<CutsceneScope>& type) {
    type.Base<LifetimeScope>()
        .Field("cutsceneStarter", &CutsceneScope::cutsceneStarter)
        .Field("cutsceneHud", &CutsceneScope::cutsceneHud)
        .Field("virtualCamera", &CutsceneScope::virtualCamera)
        .Field("nextSceneConfig", &CutsceneScope::nextSceneConfig);
}

void CutsceneScope::Configure(ContainerBuilder& builder) {
    builder.RegisterInstance(cutsceneStarter);
    builder.RegisterInstance(cutsceneHud);
    builder.RegisterInstance(virtualCamera);
    builder.RegisterInstance(Ref(nextSceneConfig));
    builder.Register<NoDeadZone>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<Input::InputSystem>(Lifetime::Scoped).AsImplementedInterfaces();
    builder.Register<CutsceneCamera>(Lifetime::Scoped).AsImplementedInterfaces().As<Input::LookActionsListener>();
    builder.RegisterEntryPoint<CutsceneFlow>().As<Input::PauseActionsListener>();
}

} // namespace CodeBase::Cutscene
