#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

struct ChildArea {
    SceneObject* child;
    Rect area;
};

/// Where the active children of an object go within its rectangle, in their order.
std::vector<ChildArea> ArrangeChildren(const SceneObject& object, const Rect& rect);

} // namespace Engine
