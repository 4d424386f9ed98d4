#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::ResourceManagement {

/// The load step of a service, a configuration or a scene. Only the loading service runs it.
class ILoadUnit : public virtual Interface {
public:
    virtual bool IsLoaded() const = 0;
    virtual void SetLoaded(bool loaded) = 0;
    virtual Task<> LoadAsync() = 0;
};

/// The base of load units: it keeps the flag.
class LoadUnit : public virtual ILoadUnit {
public:
    bool IsLoaded() const final { return _isLoaded; }
    void SetLoaded(bool loaded) final { _isLoaded = loaded; }

private:
    bool _isLoaded = false;
};

class ILoadingService : public virtual Interface {
public:
    /// Runs the unit's load step unless it is loaded already. A failure is logged and passed on.
    virtual Task<> LoadAsync(Ref<ILoadUnit> loadUnit) = 0;
};

class LoadingService : public virtual ILoadingService {
public:
    Task<> LoadAsync(Ref<ILoadUnit> loadUnit) override;
};

} // namespace CodeBase::ResourceManagement
