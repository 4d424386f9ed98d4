#pragma once

#include "CodeBase/Ai/Npc.h"

namespace CodeBase::Ai {

/// A port for a component or a scene object.
template <class T>
using RefPort = Port<Ref<T>>;

/// An action with an "Npc" port. It fails without starting when that, or another port that it needs, is empty.
class NpcAction : public ActionNode {
public:
    static void Describe(Type<NpcAction>& type);

protected:
    using enum NodeStatus;

    virtual bool HasWhatItNeeds() { return true; }
    virtual NodeStatus Begin() = 0;
    /// Once for each `Begin`.
    virtual void Finish() {}

    RefPort<Npc> npc;

private:
    NodeStatus OnStart() final;
    void OnEnd() final;

    bool _hasBegun = false;
};

void RegisterSenseActions(Runtime& runtime);
void RegisterWorkActions(Runtime& runtime);
void RegisterSearchActions(Runtime& runtime);
void RegisterPursuitActions(Runtime& runtime);

} // namespace CodeBase::Ai
