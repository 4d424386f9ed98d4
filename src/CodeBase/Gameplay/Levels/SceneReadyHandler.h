#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"

namespace CodeBase::Gameplay {

/// Decides when its level is ready to start.
class SceneReadyHandler : public Component {
public:
    static void Describe(Type<SceneReadyHandler>& type) {
        type.Base<Component>().Method("SendReadySignal", &SceneReadyHandler::SendReadySignal);
    }

    /// May send the signal before it returns.
    virtual void PrepareScene(DataStorage::IRuntimeValueRegistry& runtimeValueRegistry) = 0;
    /// Asks that what plays before the level starts end at once.
    virtual void Skip() {}
    void SendReadySignal() { OnSceneReady(); }

    Event<> OnSceneReady;
};

class AutoSceneReadyHandler : public SceneReadyHandler {
public:
    void PrepareScene(DataStorage::IRuntimeValueRegistry&) override { SendReadySignal(); }
};

} // namespace CodeBase::Gameplay
