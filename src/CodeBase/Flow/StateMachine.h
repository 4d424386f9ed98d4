#pragma once

#include "CodeBase/Utility/Common.h"

#include <typeinfo>

namespace CodeBase::Flow {

class IStateMachine;

class IState : public virtual Interface {
public:
    /// Once for each machine that the state is given to.
    virtual void Init(IStateMachine& stateMachine) = 0;
    virtual Task<> Enter() = 0;
    virtual Task<> Exit() = 0;
    virtual void Dispose() = 0;
};

class IStateMachine : public virtual Interface {
public:
    virtual Ref<IState> CurrentState() const = 0;

    template <class State>
    Task<> Enter() {
        return Enter(typeid(State));
    }
    template <class State>
    Task<> Exit() {
        return Exit(typeid(State));
    }
    virtual Task<> Enter(const std::type_info& state) = 0;
    virtual Task<> Exit(const std::type_info& state) = 0;

    /// An inactive machine drops every request.
    virtual void SetActive(bool active) = 0;
};

} // namespace CodeBase::Flow
