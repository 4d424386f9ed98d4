#pragma once

#include "Engine/Core/Json.h"

#include <string_view>
#include <vector>

// An object in a scene or template file:
//
//   { "name": "Door", "position": [1, 0, 2], "rotation": [0, 90, 0], "scale": 1, "tag": "", "layer": "Default",
//     "active": true,
//     "at": "KitchenDoorHinge",                   the pose is relative to that object's, not to the parent's
//     "template": "templates/Door.json",          the object starts as a copy of that template or model
//     "components": { "BoxCollider": {...}, "AudioSource:creak": {...} },
//     "children": [ ... ],
//     "overrides": { "Leaf/Handle": { ...the same fields, for an object inside the template } } }
//
// What is given over a template is merged into it: objects member by member, while lists and plain values replace.
// Children are added. A null component or override removes it.

namespace Engine {

/// The object with every nested template written out and its overrides applied.
Json ExpandTemplates(Json object);

/// The nodes named `name` that lie least deep in the trees of `level`; more than one is a tie.
template <class Node, class NameOf, class AddChildren>
std::vector<Node*> NearestNamed(std::vector<Node*> level, std::string_view name, NameOf nameOf,
                                AddChildren addChildren) {
    std::vector<Node*> found;
    while (found.empty() && !level.empty()) {
        std::vector<Node*> next;
        for (Node* node : level) {
            if (nameOf(*node) == name)
                found.push_back(node);
            addChildren(*node, next);
        }
        level = std::move(next);
    }
    return found;
}

/// "A/B/C" as {"A", "B", "C"}.
std::vector<std::string_view> SplitPath(std::string_view path);

} // namespace Engine
