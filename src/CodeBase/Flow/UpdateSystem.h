#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace CodeBase::Flow {

class IUpdateSystem : public virtual Interface {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// Ticks every service that its scope can see, while the game is in a state that lets the world run.
class UpdateSystem : public virtual IUpdateSystem, public virtual ITickable {
public:
    UpdateSystem(RefList<ITick> managedUpdates, RefList<IPauseListener> pauseListeners)
        : _managedUpdates(std::move(managedUpdates)), _pauseListeners(std::move(pauseListeners)) {}

    void Start() override;
    void Stop() override;
    void Tick() override;

private:
    RefList<ITick> _managedUpdates;
    RefList<IPauseListener> _pauseListeners;
    bool _isRunning = false;
};

class IUnscaledUpdateSystem : public virtual Interface {
public:
    virtual void Tick() = 0;
};

/// Cannot be stopped. Despite its name it passes the scaled frame time. No scope registers it.
class UnscaledUpdateSystem : public virtual IUnscaledUpdateSystem, public virtual ITickable {
public:
    explicit UnscaledUpdateSystem(RefList<IUnscaledTick> updates) : _unscaledUpdates(std::move(updates)) {}

    void Tick() override;

private:
    RefList<IUnscaledTick> _unscaledUpdates;
};

} // namespace CodeBase::Flow
