#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// Owns the loaded scenes, makes their components' callbacks and destroys what was marked for it.
class SceneManager : public virtual Object {
public:
    SceneManager();

    /// Loads and activates a scene in a later frame. A single load replaces all other scenes and becomes the active
    /// one; if the file is at fault, they stay.
    Task<Ref<Scene>> LoadAsync(std::string keyOrPath, LoadSceneMode mode);
    /// The same at once. A single load must not be made from within an object that it would destroy.
    Scene& Load(const std::string& keyOrPath, LoadSceneMode mode);
    Task<> UnloadAsync(Ref<Scene> scene);

    /// Where new objects are put. With no scene loaded, an unnamed one is made.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _active = scene; }

    /// Every root object, those that survive scene loads first.
    std::vector<SceneObject*> Roots() const;

    /// Puts a newly built tree under `parent` or into the active scene, and activates it.
    SceneObject& Add(Owned<SceneObject> object, SceneObject* parent);
    void KeepAcrossScenes(SceneObject& object);
    void DestroyLater(Ref<SceneObject> object) { _doomed.push_back(std::move(object)); }

private:
    friend class Component;

    struct CallList {
        Component::FrameCall callback;
        void (Component::*method)();
        RefList<Component> components = {};
    };

    void Schedule(Component& component);
    void StartComponents();
    static void Run(CallList& list);

    void DestroyDoomed();
    static void DestroyObjects(const RefList<SceneObject>& objects);
    static void EndComponents(const RefList<Component>& components);
    static void Empty(Scene& scene);
    void Unload(Scene& scene);
    void UnloadAll();

    Owned<Scene> _persistent = MakeOwned<Scene>("Persistent");
    std::vector<Owned<Scene>> _scenes;
    Ref<Scene> _active;
    RefList<Component> _starting;
    std::array<CallList, 3> _calls;
    RefList<SceneObject> _doomed;
};

/// A new empty object, under `parent` or as a root of the active scene.
SceneObject& CreateSceneObject(std::string name, SceneObject* parent = nullptr);

/// A deep copy of an object, usually a template's. References between its parts lead to the copy's own parts.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The copy has this world pose before its components are created.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

/// Copies the component's object, and gives the copy's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    const auto& components = original.Owner().Components();
    const auto place = std::ranges::find(components, &original, &Owned<Component>::get);
    return dynamic_cast<T&>(*Instantiate(original.Owner(), placement...).Components()[place - components.begin()]);
}

/// Takes effect at the end of the frame. An empty reference is ignored.
void Destroy(const Ref<SceneObject>& object);
/// Destroys the object after that much game time.
Task<> DestroyAfter(SceneObject& object, float seconds);

/// Lets the object's whole tree survive scene loads.
void KeepAcrossScenes(SceneObject& object);

/// Every component of that type in the loaded scenes, inactive ones included. Walks all objects.
template <class T>
RefList<T> FindComponents() {
    RefList<T> found;
    for (SceneObject* root : Subsystem<SceneManager>().Roots())
        for (Ref<T>& component : root->GetComponentsInChildren<T>())
            found.push_back(std::move(component));
    return found;
}

template <class T>
Ref<T> FindComponent() {
    for (const SceneObject* root : Subsystem<SceneManager>().Roots())
        if (Ref<T> found = root->GetComponentInChildren<T>())
            return found;
    return {};
}

/// The first object of that name in the loaded scenes; "Door/Handle" goes on from there.
Ref<SceneObject> FindObject(std::string_view path);

void RegisterScene(Runtime& runtime);

} // namespace Engine
