#pragma once

#include "CodeBase/Flow/ComponentsRegistry.h"
#include "CodeBase/Flow/Graph/BaseNode.h"

#include <any>
#include <map>
#include <optional>
#include <string>

namespace CodeBase::Flow {

/// The objects and plain values that a graph's nodes name by key. A value takes its type from the node that reads it.
struct ExposedValues {
    std::map<std::string, Ref<Object>> references;
    std::map<std::string, Json> values;

    /// Nothing when the key is absent; an empty reference is a value like any other.
    template <class T>
    std::optional<T> TryGetValue(const std::string& key) const {
        if constexpr (std::derived_from<T, Handle>) {
            const auto found = references.find(key);
            return found == references.end() ? std::nullopt : std::optional(Convert(found->second, key, T()));
        } else {
            const auto found = values.find(key);
            AssetLoadContext context;
            return found == values.end() ? std::nullopt : std::optional(ReadValue<T>(found->second, context));
        }
    }

    /// For tools. Besides references, a graph holds numbers, texts, vectors, rotations, cutscenes and translated texts.
    template <class T>
    void SetValue(const std::string& key, const T& value) {
        if constexpr (std::derived_from<T, Handle>)
            references[key] = value;
        else
            values[key] = ToJson(value);
    }

    template <class T>
    void ClearValue(const std::string& key) {
        if constexpr (std::derived_from<T, Handle>) {
            references.erase(key);
        } else {
            ToJson(T{}); // Refuses the same types.
            values.erase(key);
        }
    }

private:
    static Json ToJson(const std::any& value);

    template <class T>
    static Ref<T> Convert(const Ref<Object>& stored, const std::string& key, const Ref<T>&) {
        return Pick(stored, typeid(T), key).template As<T>();
    }
    /// The stored object, or its component of the wanted type.
    static Ref<Object> Pick(const Ref<Object>& stored, const std::type_info& wanted, const std::string& key);
};

/// A graph that several components can run, each in a copy of its own, with default references and values.
struct SceneFlowGraphAsset : Asset, ExposedValues {
    static void Describe(Type<SceneFlowGraphAsset>& type);

    NodeList nodes;
    /// Notes for an editor; the game does not read them.
    std::map<std::string, Json> blackboardVariables;
};

/// Runs a graph at one place of a level: an asset's, or one written in the component, whose nodes may then
/// refer to the scene directly.
class GraphComponent : public AutoRegisterBehaviour, public ExposedValues {
public:
    static void Describe(Type<GraphComponent>& type);

    /// Makes the component's own copy of its asset's nodes.
    void CopyGraph();
    const NodeList& Graph() const { return nodes; }
    /// For messages.
    std::string GraphName() const;

    /// The component's entry for the key, or else the asset's.
    template <class T>
    std::optional<T> TryGetValue(const std::string& key) const {
        std::optional<T> value = ExposedValues::TryGetValue<T>(key);
        return value || !graphAsset ? value : graphAsset->TryGetValue<T>(key);
    }

private:
    Ref<SceneFlowGraphAsset> graphAsset;
    NodeList nodes;
};

} // namespace CodeBase::Flow
