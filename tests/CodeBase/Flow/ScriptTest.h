#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Flow/Graph/Components.h"
#include "CodeBase/Flow/UpdateSystem.h"
#include "CodeBase/Utility/Installers.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {

/// A level with nothing but its objects, story flags and the node framework that `Installer` brings.
template <class Installer, class System>
class ScriptTest : public GameTest {
protected:
    /// `objects` are the members of a JSON list.
    void OpenLevel(const std::string& objects) {
        LoadObjects(R"([{"name": "Registry", "components": {"ComponentsRegistry": {}}}, )" + objects + "]");
        ContainerBuilder builder;
        builder.RegisterInstance(Find("Registry").template GetComponent<Flow::ComponentsRegistry>());
        builder.Register<DataStorage::RuntimeValueRegistry>(Lifetime::Singleton).AsImplementedInterfaces();
        builder.Register<Flow::UpdateSystem>(Lifetime::Scoped).AsImplementedInterfaces();
        Utility::Install<Installer>(builder);
        _scope = MakeOwned<Container>(std::move(builder), nullptr);
        _scope->Start();
        _scope->Resolve<Flow::IUpdateSystem>().Start();
    }

    void StartLevel(const std::string& objects) {
        OpenLevel(objects);
        Graphs().StartGraphs();
        Graphs().SetActive(true);
    }

    Container& Scope() { return *_scope; }
    System& Graphs() { return _scope->Resolve<System>(); }
    DataStorage::IRuntimeValueRegistry& Flags() { return _scope->Resolve<DataStorage::IRuntimeValueRegistry>(); }
    static void Signal(std::string_view starter) { Find<Flow::ManualStartFlowComponent>(starter).ManualStart(); }

    /// What the debug nodes have written since the last call, as one line.
    std::string TakeTrace() {
        std::string trace;
        for (const std::string& line : std::exchange(logLines, {}))
            if (line.starts_with("[FLOW_GRAPH]"))
                trace += (trace.empty() ? "" : " ") + line.substr(line.rfind(' ') + 1);
        return trace;
    }

private:
    Owned<Container> _scope;
};

} // namespace CodeBase::Testing
