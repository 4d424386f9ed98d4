#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/GameplayFeatures/Football/FootballComponent.h"
#include "CodeBase/GameplayFeatures/Football/FootballView.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"

namespace CodeBase::GameplayFeatures {

/// Penalties: a held pointer aims, and letting go kicks.
class FootballSystem : public Input::PointerListener,
                       public ResourceManagement::PanelOwner<FootballView>,
                       public virtual Flow::ITick,
                       public virtual Flow::IGraphContext,
                       public virtual Flow::IFlowSystem {
public:
    FootballSystem();

    Task<> LoadAsync() override;
    /// Ignored until the game before it has been ended.
    void Start(FootballComponent& component);
    void End();
    void Tick(float deltaTime) override;

    Event<FootballComponent&> OnWin;
    Event<FootballComponent&> OnLose;

private:
    enum class Stage { Preparing, Aiming, Kicked, Over };

    void Aim(Vec2 swipe);
    Task<> HandleKick();
    Task<> Prepare();
    void Goal();
    /// Gives up the attempt.
    void Reset();
    void FinishAttempt();

    Ref<FootballComponent> _component;
    Stage _stage = Stage::Over;
    Task<> _pending; ///< The preparation or the kick that is under way.
    std::optional<Vec2> _startPoint;
    int _currentAttempts = 0;
    int _goals = 0;
};

void RegisterFootball(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
