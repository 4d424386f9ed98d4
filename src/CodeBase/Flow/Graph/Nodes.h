#pragma once

#include "CodeBase/Flow/Graph/GraphComponent.h"

// The bases that nodes are put together from:
//
//   struct Hide : ActionNode, ExposedReferenceNode<HidingInCloset>, ServiceNode<HidingSystem> {
//       void Run() override { ResolvedReference()->SetPlayerInside(); Service().Hide(); }
//   };
//
// An entry node is not reactive: it calls `ReportOn(event)` in `OnInit` or `OnContext`. A node with a second output
// has a `NodeLinks` field, returns it from `Output` and reports with `NotifyExecuted(thatOutput)`.

namespace CodeBase::Flow {

/// Does one thing when a parent reports, then reports success.
class ActionNode : public virtual BaseNode, public virtual IReactiveNode {
    virtual void Run() = 0;

    void ParentStateChanged(BaseNode&, bool) final {
        Run();
        NotifyExecuted();
    }
};

/// Goes on through "trueNodes" or "falseNodes".
class BranchNode : public virtual BaseNode {
public:
    static void Describe(Type<BranchNode>& type) {
        type.Base<BaseNode>().Field("trueNodes", &BranchNode::trueNodes).Field("falseNodes", &BranchNode::falseNodes);
    }

protected:
    void Branch(bool answer, bool state = true) { NotifyExecuted(answer ? trueNodes : falseNodes, state); }
    NodeLinks& Output(int port) override { return port == 0 ? trueNodes : falseNodes; }

    NodeLinks trueNodes;
    NodeLinks falseNodes;
};

/// Starts activity when an event is raised.
class EntryNode : public virtual BaseNode {
protected:
    template <class... Args>
    void ReportOn(Event<Args...>& event) {
        event.Subscribe(this, [this] { NotifyExecuted(); });
    }
};

/// Receives a service of the level, after all graphs are set up and before the level starts.
template <class T>
class ServiceNode : public virtual BaseNode, public virtual IGraphContextRequiredNode {
protected:
    T& Service() const { return *_service; }
    virtual void OnContext() {}

private:
    const std::type_info& GetRequiredContextType() const final { return typeid(T); }
    void SetContext(IGraphContext& context) final {
        _service = dynamic_cast<T&>(context);
        OnContext();
    }

    Ref<T> _service;
};

/// Objects are held by reference, plain values as they are.
template <class T>
using Exposed = std::conditional_t<std::derived_from<T, Object>, Ref<T>, T>;

/// Acts on an object or a value: written in place as "reference", or named by "referenceKey" and looked up in the
/// graph's component when the graph is set up. An `OnInit` of a derived node calls this one first.
template <class T, class Second = void>
class ExposedReferenceNode;

template <class T>
class ExposedReferenceNode<T, void> : public virtual BaseNode {
public:
    static void Describe(Type<ExposedReferenceNode>& type) {
        type.template Base<BaseNode>()
            .Field("referenceKey", &ExposedReferenceNode::referenceKey)
            .Field("reference", &ExposedReferenceNode::reference);
    }

    /// For tools: binds a key to a port, if the type is the port's.
    virtual void AddExposedProperty(int, const std::string& key, const std::type_info& propertyType) {
        if (propertyType == typeid(T))
            referenceKey = key;
    }

protected:
    void OnInit() override { Resolve(referenceKey, reference); }
    const Exposed<T>& ResolvedReference() const { return reference; }

    /// Leaves the value as it is when the key is unset or the node's component is gone.
    template <class Value>
    void Resolve(const std::string& key, Value& value) const {
        if (!key.empty() && Graph())
            value = Graph()->template TryGetValue<Value>(key).value_or(value);
    }

private:
    std::string referenceKey;
    Exposed<T> reference{};
};

/// The form with a second one, "reference2" or "referenceKey2".
template <class T, class Second>
class ExposedReferenceNode : public ExposedReferenceNode<T> {
public:
    static void Describe(Type<ExposedReferenceNode>& type) {
        type.template Base<ExposedReferenceNode<T>>()
            .Field("referenceKey2", &ExposedReferenceNode::referenceKey2)
            .Field("reference2", &ExposedReferenceNode::reference2);
    }

    void AddExposedProperty(int port, const std::string& key, const std::type_info& propertyType) override {
        if (port == 1)
            ExposedReferenceNode<T>::AddExposedProperty(port, key, propertyType);
        else if (port == 2 && propertyType == typeid(Second))
            referenceKey2 = key;
    }

protected:
    void OnInit() override {
        ExposedReferenceNode<T>::OnInit();
        this->Resolve(referenceKey2, reference2);
    }
    const Exposed<T>& ResolvedReference1() const { return this->ResolvedReference(); }
    const Exposed<Second>& ResolvedReference2() const { return reference2; }

private:
    std::string referenceKey2;
    Exposed<Second> reference2{};
};

} // namespace CodeBase::Flow
