#pragma once

#include "Engine/Behaviour/BehaviourNode.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A file {"$type": "BehaviourGraph", "blackboard": {...}, "root": {...}}. Its nodes and ports are checked on loading.
class BehaviourGraph : public Asset {
public:
    void Read(const Json& json, LoadContext& context) override;

    const Blackboard& Defaults() const { return _defaults; }
    /// New nodes whose ports lead to `blackboard`, which is a clone of the defaults and must outlive them.
    Owned<BehaviourNode> Build(const Blackboard& blackboard) const;

private:
    Blackboard _defaults;
    Json _root;
};

/// A graph with one agent's values: {"graph": "behaviours/Guard.json", "variables": {"Post": "Gate"}}.
struct Behaviour {
    Ref<BehaviourGraph> graph;
    Blackboard blackboard;
};

template <>
struct Codec<Behaviour> {
    static void Read(const Json& json, Behaviour& behaviour, LoadContext& context);
    static void Copy(const Behaviour& from, Behaviour& to, CopyContext& context);
};

/// Runs one graph: by itself every frame, or through `Update` while the component is switched off.
class BehaviourAgent : public Component {
public:
    static void Describe(Type<BehaviourAgent>& type);

    /// Advances the graph. The first update starts it; once it has finished or was ended, nothing happens.
    void Update();
    /// Aborts the running nodes. Asked from within a node, it waits for the end of that update.
    void End();
    /// Ends the graph and has the next update begin at its root. The variables keep their values.
    void Restart();
    bool IsRunning() const { return _isRunning; }

    /// The variable; an error when the graph has none of that name and type.
    template <class T>
    T& Value(std::string_view name) const {
        if (T* value = behaviour.blackboard.Find<T>(name))
            return *value;
        throw Error("The behaviour of {} has no variable \"{}\" of the type asked for", Owner().Path(), name);
    }

    template <class T>
    void SetValue(std::string_view name, T value) {
        Value<T>(name) = std::move(value);
    }

private:
    void OnUpdate() override { Update(); }

    Behaviour behaviour;

    Owned<BehaviourNode> _root;
    bool _isRunning = true;
    bool _isUpdating = false;
    bool _mustEnd = false;
};

void RegisterBehaviour(Runtime& runtime);

} // namespace Engine
