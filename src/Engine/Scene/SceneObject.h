#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

/// A named place in a scene's tree, with components. The object is its own transform.
/// Make one with `CreateSceneObject` or `Instantiate`, and end it with `Destroy` (all in SceneManager.h).
class SceneObject final : public virtual Object {
public:
    static void Describe(Type<SceneObject>& type);

    SceneObject() = default;
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down to this object, for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }

    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    // The tree

    /// Null for the objects of a template, which never become active.
    Scene* GetScene() const { return _scene; }
    SceneObject* Parent() const { return _parent; }
    /// Copy the pointers first if the walk may add or move children.
    const std::vector<Owned<SceneObject>>& Children() const { return _children; }
    /// Null makes the object a root of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    void SetSiblingIndex(std::size_t index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The nearest descendant of that name; "Arm/Hand" goes on from there.
    Ref<SceneObject> Find(std::string_view path) const;

    /// Visits this object and then its descendants, depth first.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i)
            _children[i]->ForEach(visit);
    }

    // The pose. Setting one that is not finite is an error.

    Vec3 LocalPosition() const { return position; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value) { SetLocalPose(value, rotation, scale); }
    void SetLocalRotation(Quat value) { SetLocalPose(position, value, scale); }
    void SetLocalScale(Vec3 value) { SetLocalPose(position, rotation, value); }
    void SetLocalPose(Vec3 newPosition, Quat newRotation, Vec3 newScale);

    const Mat4& LocalToWorld() const;
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// Exact unless a parent is both turned against it and scaled unevenly.
    Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * scale : scale; }
    void SetPosition(Vec3 value) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(value) : value); }
    void SetRotation(Quat value);
    void SetPositionAndRotation(Vec3 newPosition, Quat newRotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation * FromEuler(degrees))); }

    // Components. `T` may be a class or an interface; inactive objects and disabled components are found too.

    const std::vector<Owned<Component>>& Components() const { return _components; }

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        TypeOf<T>();
        return dynamic_cast<T&>(AddComponent(MakeOwned<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(Owned<Component> component, std::string label = {});

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }
    Ref<Component> GetComponent(const std::type_info& type) const;

    template <class T>
    RefList<T> GetComponents() const {
        RefList<T> found;
        Collect(found);
        return found;
    }

    /// Looks at this object first.
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    RefList<T> GetComponentsInChildren() {
        RefList<T> found;
        ForEach([&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    /// Adds a child to a tree that is still being built and so belongs to no scene.
    SceneObject& AddChild(Owned<SceneObject> child);

private:
    friend class Scene;
    friend class SceneManager;

    template <class T>
    void Collect(RefList<T>& found) const {
        for (const auto& component : _components)
            if (auto* each = dynamic_cast<T*>(component.get()))
                found.emplace_back(each);
    }

    std::vector<Owned<SceneObject>>& Siblings() const;
    /// Takes the object out of its parent or scene.
    Owned<SceneObject> Detach();
    /// Puts a detached object under `parent`, or among the roots of `scene`. No callback is made yet.
    static SceneObject& Attach(Owned<SceneObject> object, Scene& scene, SceneObject* parent);
    void RefreshActive();
    void MarkActive(RefList<Component>& changed);
    void MarkMoved();

    std::string name;
    std::string tag;
    Layer layer;
    bool active = true;
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<Owned<SceneObject>> _children;
    std::vector<Owned<Component>> _components;
    bool _activeInHierarchy = false;
    mutable bool _moved = true;
    mutable Mat4 _localToWorld;
    mutable Quat _worldRotation;
};

} // namespace Engine
