/*
 * Keeps one node of a scene tree consistent while its place, pose and active state change. Tree
 * edits pass ownership between sibling lists through Detach and Attach, and RefreshActive then
 * settles the active state from the parent down. The world matrix is a cache: MarkMoved flags a
 * subtree and LocalToWorld recomputes on the next read. A tree without a scene stays inactive.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::name)
        .Field("tag", &SceneObject::tag)
        .Field("layer", &SceneObject::layer)
        .Field("active", &SceneObject::active)
        .Field("position", &SceneObject::position)
        .Field("rotation", &SceneObject::rotation)
        .Field("scale", &SceneObject::scale)
        .Method("SetActive", &SceneObject::SetActive);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // The whole subtree learns its state first, so that callbacks see it settled.
    RefList<Component> changed;
    MarkActive(changed);
    for (const Ref<Component>& component : changed)
        if (component)
            component->Refresh();
}

void SceneObject::MarkActive(RefList<Component>& changed) {
    const bool isActive = active && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // Children depend only on this state and their own flag, so an unchanged state ends the walk
    // here.
    if (isActive == _activeInHierarchy)
        return;
    _activeInHierarchy = isActive;
    Collect(changed);
    for (const auto& child : _children)
        child->MarkActive(changed);
}

std::vector<Owned<SceneObject>>& SceneObject::Siblings() const {
    if (!_scene)
        throw Error("{} belongs to a template; instantiate it first", Path());
    return _parent ? _parent->_children : _scene->_roots;
}

Owned<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &Owned<SceneObject>::get);
    Owned<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

SceneObject& SceneObject::Attach(Owned<SceneObject> object, Scene& scene, SceneObject* parent) {
    object->_parent = parent;
    // Siblings throws without a scene, so the whole subtree gets its scene before the list is
    // looked up.
    object->ForEach([&](SceneObject& each) { each._scene = &scene; });
    object->MarkMoved();
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

SceneObject& SceneObject::AddChild(Owned<SceneObject> child) {
    if (_scene)
        throw Error("{} is in a scene already; use SetParent", Path());
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent)
        return;
    if (parent && (parent->IsWithin(*this) || !parent->_scene))
        throw Error("{} cannot become a child of {}", Path(), parent->Path());

    // Read before Detach, which clears the parent that these values are derived from.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    Owned<SceneObject> self = Detach();
    Attach(std::move(self), parent ? *parent->_scene : *_scene, parent);
    if (keepWorldPose) {
        SetPositionAndRotation(worldPosition, worldRotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. Under a parent scaled
        // to 0 the quotient is not finite, and the local scale stays as it was.
        if (const Vec3 newScale = parent ? worldScale / parent->WorldScale() : worldScale; IsFinite(newScale))
            SetLocalScale(newScale);
    }
    RefreshActive();
}

// The index counts places after the object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// An index past the end puts it last.
void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    SceneObject* parent = _parent;
    Owned<SceneObject> self = Detach();
    _parent = parent;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Searches level by level through a growing queue. The first match for the first name is final: if
// the rest of the path is not below it, the result is empty.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->name == path.substr(0, slash))
                return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
            queue.push_back(child.get());
        }
    }
    return {};
}

void SceneObject::SetLocalPose(Vec3 newPosition, Quat newRotation, Vec3 newScale) {
    // NaN equals nothing, so a pose containing it does not return here and reaches the check
    // below.
    if (newPosition == position && newRotation == rotation && newScale == scale)
        return;
    if (!IsFinite(newPosition) || !IsFinite(newScale) || !std::isfinite(glm::dot(newRotation, newRotation)))
        throw Error("The pose given to {} is not finite", Path());
    position = newPosition;
    rotation = newRotation;
    scale = newScale;
    MarkMoved();
}

// OnMoved is not called again until a read of the world pose has cleared the flag.
void SceneObject::MarkMoved() {
    if (_moved) // Then so are all its descendants.
        return;
    _moved = true;
    for (const auto& component : _components)
        component->OnMoved();
    for (const auto& child : _children)
        child->MarkMoved();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (_moved) {
        const Mat4 local = Compose(position, rotation, scale);
        // Asking the parent first also refreshes its _worldRotation for the next line, and ensures
        // that no clean object has a moved ancestor.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldRotation = _parent ? _parent->_worldRotation * rotation : rotation;
        _moved = false;
    }
    return _localToWorld;
}

Quat SceneObject::Rotation() const {
    LocalToWorld();
    return _worldRotation;
}

void SceneObject::SetRotation(Quat value) {
    // The conjugate undoes the parent's unit rotation: world 90 degrees under a parent at 30 about
    // the same axis gives 60.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * value : value));
}

void SceneObject::SetPositionAndRotation(Vec3 newPosition, Quat newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Along an axis scaled to nothing every point is the same one.
    const Vec3 scaled =
        glm::conjugate(rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - position);
    // mix with a boolean mask selects instead of blending, so the result of dividing by 0 is
    // dropped. For an unturned root at x = 1 with scale 2, world x = 5 gives 2.
    return glm::mix(scaled / scale, Vec3(0), glm::equal(scale, Vec3(0)));
}

Component& SceneObject::AddComponent(Owned<Component> component, std::string label) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added._label = std::move(label);
    // Comes last, because callbacks may need the owner and label. The reference is to the
    // component itself, so it survives growth of the list.
    added.Refresh();
    return added;
}

Ref<Component> SceneObject::GetComponent(const std::type_info& type) const {
    for (const auto& owned : _components)
        if (const Component& component = *owned; IsA(typeid(component), type))
            return owned.get();
    return {};
}

} // namespace Engine
