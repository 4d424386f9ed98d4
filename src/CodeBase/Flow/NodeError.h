#pragma once

#include "CodeBase/Flow/Graph/BaseNode.h"

namespace CodeBase::Flow {

/// A failure whose text names a graph and a node.
struct NodeError : Error {
    using Error::Error;
};

/// Runs a step of a node. A failure is put down to the innermost node that was running.
template <class Graph, class Step>
void InNode(const Graph& graph, const BaseNode& node, const Step& step) {
    try {
        step();
    } catch (const NodeError&) {
        throw;
    } catch (const std::exception& error) {
        throw NodeError("{}, node {}: {}", graph.GraphName(), node.Name(), error.what());
    }
}

} // namespace CodeBase::Flow
