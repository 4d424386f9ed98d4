#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Flow {

/// Marks a service that graph nodes may ask for, by its class or by an interface derived from this one.
class IGraphContext : public virtual Interface {};

/// The same for the nodes of the list flow.
class IFlowSystem : public virtual Interface {};

} // namespace CodeBase::Flow
