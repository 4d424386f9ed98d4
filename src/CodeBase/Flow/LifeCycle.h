#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Flow {

/// A service's one deferred initialisation: wiring that needs every load unit of its scope to have finished.
class IConstructed : public virtual Interface {
public:
    virtual bool IsConstructed() const = 0;
    virtual void SetConstructed(bool constructed) = 0;
    virtual void Construct() = 0;
};

/// The base of constructed services: it keeps the flag.
class Constructed : public virtual IConstructed {
public:
    bool IsConstructed() const final { return _isConstructed; }
    void SetConstructed(bool constructed) final { _isConstructed = constructed; }

private:
    bool _isConstructed = false;
};

/// A scene service's per-frame work, done while the update system runs.
class ITick : public virtual Interface {
public:
    virtual void Tick(float deltaTime) = 0;
};

class IFixedTick : public virtual Interface {
public:
    virtual void FixedTick(float deltaTime) = 0;
};

class IUnscaledTick : public virtual Interface {
public:
    virtual void Tick(float deltaTime) = 0;
};

class INonLazy : public virtual Interface {};

class IPauseListener : public virtual Interface {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

} // namespace CodeBase::Flow
