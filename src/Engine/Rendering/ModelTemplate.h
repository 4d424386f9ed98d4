#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {

/// A model as a template: a root named after the file, with an object for each node.
Owned<Template> ImportModelTemplate(const AssetSource& source);

} // namespace Engine
