#pragma once

#include "Engine/Scene/SceneObject.h"

#include <string>
#include <vector>

namespace Engine {

/// A loaded scene: a list of root objects that go when it is unloaded.
class Scene final : public virtual Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Owned<SceneObject>>& Roots() const { return _roots; }

private:
    friend class SceneObject;

    std::string _name;
    std::vector<Owned<SceneObject>> _roots;
};

} // namespace Engine
