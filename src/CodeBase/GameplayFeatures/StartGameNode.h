#pragma once

#include "CodeBase/Flow/Graph/Nodes.h"

namespace CodeBase::GameplayFeatures {

/// Hands its mini-game to a system and goes on at once; it reports again, through "win", when the game is won.
template <class Game, class System>
class StartGameNode : public Flow::ActionNode,
                      public Flow::ExposedReferenceNode<Game>,
                      public Flow::ServiceNode<System> {
public:
    static void Describe(Type<StartGameNode>& type) {
        type.template Base<Flow::ExposedReferenceNode<Game>>().Field("win", &StartGameNode::win);
    }

protected:
    void WinOn(Event<Game&>& event) {
        event.Subscribe(this, [this] { NotifyExecuted(win); });
    }

private:
    void Run() override { this->Service().Start(*this->ResolvedReference()); }
    Flow::NodeLinks& Output(int port) override { return port == 0 ? children : win; }

    Flow::NodeLinks win;
};

} // namespace CodeBase::GameplayFeatures
