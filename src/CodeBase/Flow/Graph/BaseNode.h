#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"

#include <string>
#include <vector>

namespace CodeBase::Flow {

class GraphComponent;

/// One output of a node: the ids of the nodes that run after it. In a file, a node's name or a list of names.
struct NodeLinks {
    std::vector<int> ids;
};

/// A step of a level's script. Derive from the bases in Nodes.h.
class BaseNode : public virtual Object {
public:
    static void Describe(Type<BaseNode>& type);

    int NodeID() const { return _nodeID; }
    const std::string& Name() const { return _name; }
    bool ExecuteOnce() const { return executeOnce; }
    const std::vector<int>& Parents() const { return _parents; }
    /// The component whose copy of the graph holds this node.
    const Ref<GraphComponent>& Graph() const { return _resolver; }

    /// The output that the latest report chose.
    const std::vector<int>& GetChildren() const { return (_output ? *_output : children).ids; }
    /// For tools. Port 0 is the first output; any other is the second, if the node has one.
    void AddChild(int port, int childID) { Output(port).ids.push_back(childID); }

    void Initialize(GraphComponent& resolver, Callback<BaseNode&, bool> onExecuted);
    void SetActiveNode(bool active) { _isDisabled = !active; }
    virtual void Dispose() {}

    /// Reports that the node ran. Its reactive children run next, and receive `state`.
    void NotifyExecuted(bool state = true) { NotifyExecuted(children, state); }

protected:
    /// The same through another of the node's outputs.
    void NotifyExecuted(const NodeLinks& output, bool state = true);

    void ReportTo(Callback<BaseNode&, bool> onExecuted) { _onExecuted = std::move(onExecuted); }

    /// The graph is set up: resolve references and subscribe here. Services come later.
    virtual void OnInit() {}
    virtual NodeLinks& Output(int) { return children; }

    NodeLinks children;

private:
    friend class NodeList;

    bool executeOnce = false;

    int _nodeID = 0;
    std::string _name;
    std::vector<int> _parents;
    Ref<GraphComponent> _resolver;
    Callback<BaseNode&, bool> _onExecuted;
    const NodeLinks* _output = nullptr;
    bool _isDisabled = false;
    bool _isExecuted = false;
};

/// A node that its parents' reports reach.
class IReactiveNode : public virtual Interface {
public:
    virtual void ParentStateChanged(BaseNode& parent, bool success) = 0;
};

/// A node that waits for time; ticked while the level's graphs are active.
class ITickNode : public virtual Interface {
public:
    virtual void Tick(float deltaTime) = 0;
};

class IGraphContextRequiredNode : public virtual Interface {
public:
    virtual const std::type_info& GetRequiredContextType() const = 0;
    virtual void SetContext(IGraphContext& context) = 0;
};

/// A graph's nodes in the order of their file, where each is "Type": {...} or "Type:name": {...}.
class NodeList {
public:
    const std::vector<Owned<BaseNode>>& Nodes() const { return _nodes; }
    /// Gives the node the next free id.
    BaseNode& AddNode(Owned<BaseNode> node);
    void RemoveNode(const BaseNode& node);
    /// Null when no node has the id.
    BaseNode* GetNode(int nodeID) const;

    void Read(const Json& json, LoadContext& context);
    void CopyFrom(const NodeList& original, CopyContext& context);

private:
    std::vector<Owned<BaseNode>> _nodes;
};

} // namespace CodeBase::Flow

template <>
struct Engine::Codec<CodeBase::Flow::NodeLinks> {
    static void Read(const Json& json, CodeBase::Flow::NodeLinks& links, LoadContext& context);
};

template <>
struct Engine::Codec<CodeBase::Flow::NodeList> {
    using NodeList = CodeBase::Flow::NodeList;

    static void Read(const Json& json, NodeList& list, LoadContext& context) { list.Read(json, context); }
    static void Copy(const NodeList& from, NodeList& to, CopyContext& context) { to.CopyFrom(from, context); }
};
