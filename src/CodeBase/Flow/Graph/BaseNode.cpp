/*
 * Builds a graph's nodes from a file, links them by id and passes on their reports. NodeList::Read
 * works in two passes: it first creates and names all nodes, then reads their fields, so that a
 * link may name a node further down. While fields are read, the NodeLinks codec turns names into
 * ids through GraphLoadContext, which also collects them for the parent lists. At run time
 * NotifyExecuted records the chosen output and calls the callback given to Initialize.
 */
#include "CodeBase/Flow/Graph/BaseNode.h"

#include "CodeBase/Flow/Graph/GraphComponent.h"

#include <algorithm>

namespace CodeBase::Flow {
namespace {

/// Adds the names of a graph's nodes to what the file around it can refer to.
struct GraphLoadContext : LoadContext {
    explicit GraphLoadContext(LoadContext& outer) : outer(outer) {}

    Ref<Object> Resolve(const Json& reference, const std::type_info& wanted) override {
        return outer.Resolve(reference, wanted);
    }

    int Link(const Json& name) {
        const auto found = ids.find(name.AsString());
        if (found == ids.end())
            name.Fail("the graph has no node {}", name.Dump());
        return linked.emplace_back(found->second);
    }

    LoadContext& outer;
    std::map<std::string, int> ids;
    std::vector<int> linked;
};

/// Adds the node to the place that a fault in its description names.
template <class Step>
void ReadingNode(const std::string& key, const Step& step) {
    try {
        step();
    } catch (const ContentError& error) {
        throw ContentError("{}, in the node \"{}\"", error.what(), key);
    }
}

} // namespace

void BaseNode::Describe(Type<BaseNode>& type) {
    type.Field("children", &BaseNode::children).Field("executeOnce", &BaseNode::executeOnce);
}

void BaseNode::Initialize(GraphComponent& resolver, Callback<BaseNode&, bool> onExecuted) {
    _resolver = resolver;
    ReportTo(std::move(onExecuted));
    OnInit();
}

void BaseNode::NotifyExecuted(const NodeLinks& output, bool state) {
    if (_isDisabled || (executeOnce && _isExecuted))
        return;
    // Set before the callback, so that a loop back to an executeOnce node ends here and
    // GetChildren already gives the new output.
    _isExecuted = true;
    _output = &output;
    _onExecuted(*this, state);
}

BaseNode& NodeList::AddNode(Owned<BaseNode> node) {
    // One above the last id, not the count: if 0, 1 and 2 lose 1, the next is 3.
    node->_nodeID = _nodes.empty() ? 0 : _nodes.back()->_nodeID + 1;
    return *_nodes.emplace_back(std::move(node));
}

void NodeList::RemoveNode(const BaseNode& node) {
    std::erase_if(_nodes, [&](const Owned<BaseNode>& each) { return each.get() == &node; });
}

BaseNode* NodeList::GetNode(int nodeID) const {
    const auto found = std::ranges::find(_nodes, nodeID, &BaseNode::NodeID);
    return found == _nodes.end() ? nullptr : found->get();
}

void NodeList::Read(const Json& json, LoadContext& context) {
    _nodes.clear();
    GraphLoadContext graph(context);
    for (const auto& [key, fields] : json.Fields()) {
        // "Delay:wait" has the type Delay and the name wait. A plain "If" is both type and name,
        // so a second one needs a name of its own.
        const auto colon = key.find(':');
        ReadingNode(key, [&] {
            const TypeInfo& type = Runtime::Current().Types().Get(key.substr(0, colon), typeid(BaseNode), fields);
            AddNode(OwnedCast<BaseNode>(type.Create()));
        });
        BaseNode& node = *_nodes.back();
        node._name = colon == std::string::npos ? key : key.substr(colon + 1);
        if (!graph.ids.emplace(node._name, node._nodeID).second)
            fields.Fail("two nodes are named \"{}\"", node._name);
    }
    for (const Owned<BaseNode>& node : _nodes) {
        // In a list just read, ids run from 0 without gaps, so an id is also a position in the
        // file and in _nodes.
        const auto& member = json.Fields()[node->_nodeID];
        ReadingNode(member.first, [&] { ReadFields(member.second, *node, graph); });
        for (const int child : std::exchange(graph.linked, {}))
            _nodes[child]->_parents.push_back(node->_nodeID);
    }
}

void NodeList::CopyFrom(const NodeList& original, CopyContext& context) {
    _nodes.clear();
    for (const Owned<BaseNode>& node : original._nodes) {
        BaseNode& copy = *_nodes.emplace_back(OwnedCast<BaseNode>(CloneObject(*node, context)));
        // Describe does not list the id, name and parents, so they are copied by hand. Keeping the
        // ids keeps the links between the copies valid.
        copy._nodeID = node->_nodeID;
        copy._name = node->_name;
        copy._parents = node->_parents;
    }
}

} // namespace CodeBase::Flow

void Engine::Codec<CodeBase::Flow::NodeLinks>::Read(const Json& json, CodeBase::Flow::NodeLinks& links,
                                                    LoadContext& context) {
    // Links can be read only while NodeList::Read runs; with another kind of context the cast
    // throws.
    auto& graph = dynamic_cast<CodeBase::Flow::GraphLoadContext&>(context);
    links.ids.clear();
    for (const Json& name : json.IsArray() ? json.Items() : Json::Array{json})
        links.ids.push_back(graph.Link(name));
}
