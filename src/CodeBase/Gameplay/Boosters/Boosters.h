/*
 * Declares the handlers behind the boosters and the installers that place them.
 * `TimedBoosterHandler` owns the course of a timed boost, and its subclasses add the effect: they
 * call `Begin` when it is granted and undo the effect in `OnEnded`. `LifeBoosterHandler` stands
 * apart, as a life has no duration. Times and icons are shared objects that outlive a handler, so
 * a handler must not assume that it began the boost it ends.
 */
#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Gameplay/Boosters/BoostersView.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/Utility/Installers.h"
#include "Engine/Rendering/Effects.h"

namespace CodeBase::Gameplay {

class CaptureSystem;

/// Keeps the icon of one timed boost up to date and ends the boost, whichever level began it.
class TimedBoosterHandler : public virtual Flow::ITick,
                            public virtual Flow::IGraphContext,
                            public virtual Flow::IFlowSystem {
public:
    // The frame time goes unused, since `BoostersData` counts down by itself; subtracting it here
    // too would halve the duration.
    void Tick(float deltaTime) override;

protected:
    // The type is the key to both the stored time and the icon, so two handlers of one type in a
    // scope would end the same boost.
    TimedBoosterHandler(BoostType type, BoostersViewProxy& view, BoostersData& data)
        : _type(type), _view(view), _data(data) {}

    // Granting a running boost replaces its time rather than adding to it: 10 seconds granted with
    // 4 left gives 10, not 14.
    void Begin(float time);
    // Stays true after the time has run out, until `Tick` removes the entry.
    bool IsRunning() const { return _data.HasBoost(_type); }

private:
    // Called from `Tick` while the icon and the stored time still exist.
    virtual void OnEnded() = 0;

    BoostType _type;
    BoostersViewProxy& _view;
    BoostersData& _data;
};

class SpeedBoosterHandler : public TimedBoosterHandler {
public:
    SpeedBoosterHandler(Player::IPlayerMovement& movement, BoostersViewProxy& view, BoostersData& data)
        : TimedBoosterHandler(BoostType::Speed, view, data), _movement(movement) {}

    void EnableBoost(float time, float speedMultiplier);

private:
    void OnEnded() override { _movement.SetSpeedMultiplier(1); }

    Player::IPlayerMovement& _movement;
};

/// The outlines that show an NPC through walls.
class NpcOutlineComponent : public Flow::AutoRegisterBehaviour {
public:
    static void Describe(Type<NpcOutlineComponent>& type);

    void SetActive(bool active);

private:
    RefList<Outline> outlines;
};

class OutlineBoosterHandler : public TimedBoosterHandler, public Flow::Constructed {
public:
    OutlineBoosterHandler(Flow::ComponentsRegistry& registry, BoostersViewProxy& view, BoostersData& data)
        : TimedBoosterHandler(BoostType::NpcOutline, view, data), _registry(registry) {}

    void Construct() override;
    void EnableBoost(float duration);

private:
    void OnEnded() override { SetOutlines(false); }
    void SetOutlines(bool active);

    Ref<Flow::ComponentsRegistry> _registry;
    // Empty until `Construct` has run, so before that a grant starts the timer but outlines
    // nobody.
    RefList<NpcOutlineComponent> _npcs;
};

// Adds to the life count at once and tells the player. It never touches `BoostersData`.
class LifeBoosterHandler : public ResourceManagement::PanelOwner<NotificationView>,
                           public virtual Flow::IGraphContext,
                           public virtual Flow::IFlowSystem {
public:
    explicit LifeBoosterHandler(CaptureSystem& captures);

    void AddLife();

private:
    CaptureSystem& _captures;
};

class BoostersInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

// Scoped handlers are made anew for each scope, so they hold references to that scope's movement
// and components.
class BoostersSceneInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterBoosters(Runtime& runtime);

} // namespace CodeBase::Gameplay
