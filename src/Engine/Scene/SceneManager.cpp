/*
 * Owns the loaded scenes and a persistent one, and runs their components through the frame.
 * Objects enter by Load or Add, which attach them to a scene and then activate them. A component
 * that is enabled for the first time waits in _starting until StartComponents has called OnStart,
 * then joins the lists that Run walks. Callbacks may create, enable or destroy, so queues are
 * swapped out before they are walked, and emptying loops repeat until nothing is left.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Scene/Template.h"

#include <algorithm>

namespace Engine {
namespace {

// First pass: makes every object and component and records which copy stands for which original.
// Component fields wait for CopyComponents, because one may refer to an object that is not copied
// yet.
Owned<SceneObject> CopyStructure(const SceneObject& original, CopyContext& context) {
    auto copy = MakeOwned<SceneObject>();
    context.Map(original, *copy);
    CopyFields(original, *copy, context);
    for (const auto& component : original.Components())
        context.Map(*component,
                    copy->AddComponent(OwnedCast<Component>(component->GetType().Create()), component->Label()));
    for (const auto& child : original.Children())
        copy->AddChild(CopyStructure(*child, context));
    return copy;
}

void CopyComponents(const SceneObject& original, SceneObject& copy, CopyContext& context) {
    // Pairs by position, which relies on CopyStructure adding components and children in the
    // original's order.
    for (std::size_t i = 0; i < original.Components().size(); ++i)
        CopyFields(*original.Components()[i], *copy.Components()[i], context);
    for (std::size_t i = 0; i < original.Children().size(); ++i)
        CopyComponents(*original.Children()[i], *copy.Children()[i], context);
}

Owned<SceneObject> CopyTree(const SceneObject& original) {
    CopyContext context;
    Owned<SceneObject> copy = CopyStructure(original, context);
    CopyComponents(original, *copy, context);
    return copy;
}

} // namespace

SceneManager::SceneManager()
    : _calls{{{Component::FixedUpdate, &Component::OnFixedUpdate},
              {Component::Update, &Component::OnUpdate},
              {Component::LateUpdate, &Component::OnLateUpdate}}} {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::FixedUpdate).Subscribe(this, [this] { Run(_calls[0]); });
    runtime.On(Phase::Start).Subscribe(this, &SceneManager::StartComponents);
    runtime.On(Phase::Update).Subscribe(this, [this] { Run(_calls[1]); });
    runtime.On(Phase::LateUpdate).Subscribe(this, [this] { Run(_calls[2]); });
    runtime.On(Phase::Destruction).Subscribe(this, &SceneManager::DestroyDoomed);
    runtime.On(Phase::Shutdown).Subscribe(this, [this] {
        // Persistent objects go last, so components of the other scenes can still use them while
        // ending.
        UnloadAll();
        Empty(*_persistent);
    });
}

Task<Ref<Scene>> SceneManager::LoadAsync(std::string keyOrPath, LoadSceneMode mode) {
    co_await NextFrame();
    co_return Load(keyOrPath, mode);
}

Scene& SceneManager::Load(const std::string& keyOrPath, LoadSceneMode mode) {
    const Ref<SceneAsset> asset = Subsystem<AssetStore>().Load<SceneAsset>(keyOrPath);
    // Built before anything is unloaded, so an exception from loading or building leaves the
    // current scenes in place.
    std::vector<Owned<SceneObject>> roots = asset->Build();
    if (mode == LoadSceneMode::Single)
        UnloadAll();

    Scene& scene = *_scenes.emplace_back(MakeOwned<Scene>(asset->Name()));
    if (!_active)
        _active = scene;
    // Every root is attached and marked before the first Refresh, so an OnCreate can already find
    // objects of the other roots.
    RefList<Component> activated;
    for (auto& root : roots)
        SceneObject::Attach(std::move(root), scene, nullptr).MarkActive(activated);
    for (const Ref<Component>& component : activated)
        component->Refresh();
    return scene;
}

Task<> SceneManager::UnloadAsync(Ref<Scene> scene) {
    co_await NextFrame();
    // The scene may have been unloaded during the wait.
    if (scene)
        Unload(*scene);
}

Scene& SceneManager::ActiveScene() {
    if (_scenes.empty())
        _scenes.push_back(MakeOwned<Scene>(""));
    if (!_active)
        _active = _scenes.front().get();
    return *_active;
}

std::vector<SceneObject*> SceneManager::Roots() const {
    std::vector<SceneObject*> roots;
    const auto collect = [&](const Owned<Scene>& scene) {
        for (const auto& root : scene->Roots())
            roots.push_back(root.get());
    };
    collect(_persistent);
    std::ranges::for_each(_scenes, collect);
    return roots;
}

SceneObject& SceneManager::Add(Owned<SceneObject> object, SceneObject* parent) {
    if (parent && !parent->GetScene())
        throw Error("{} belongs to a template and cannot take children", parent->Path());
    SceneObject& added = SceneObject::Attach(std::move(object), parent ? *parent->GetScene() : ActiveScene(), parent);
    added.RefreshActive();
    return added;
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    // Climbs to the root and moves the whole tree, since a scene's own list holds roots.
    if (object.Parent())
        KeepAcrossScenes(*object.Parent());
    else if (object.GetScene() != _persistent.get())
        SceneObject::Attach(object.Detach(), *_persistent, nullptr);
}

void SceneManager::Schedule(Component& component) {
    if (!component._started) {
        _starting.emplace_back(component);
        return;
    }
    for (CallList& list : _calls) {
        // Skips a list that the component is still in, as after being disabled and enabled between
        // two turns, and one whose callback it is known not to override.
        if (!((component._listed | component._unused) & list.callback)) {
            component._listed |= list.callback;
            list.components.emplace_back(component);
        }
    }
}

void SceneManager::StartComponents() {
    while (!_starting.empty()) {
        for (const Ref<Component>& component : std::exchange(_starting, {})) {
            // Entries may be gone, disabled since or queued twice. A disabled one is dropped here
            // and queued again when it is next enabled.
            if (!component || !component->_running || component->_started)
                continue;
            // Set before Schedule, which would otherwise put the component back in _starting and
            // keep the loop going for ever.
            component->_started = true;
            component->Call(&Component::OnStart);
            Schedule(*component);
        }
    }
}

void SceneManager::Run(CallList& list) {
    // By index: a callback may enable components, which join the list and wait for the next turn.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i].Get(); component && component->_running)
            component->Call(list.method);

    std::erase_if(list.components, [&](const Ref<Component>& component) {
        if (component && component->_running && !(component->_unused & list.callback))
            return false;
        if (component)
            component->_listed &= ~list.callback;
        return true;
    });
}

void SceneManager::DestroyDoomed() {
    while (!_doomed.empty()) {
        // An object may already have gone with a parent earlier in the batch.
        for (const Ref<SceneObject>& doomed : std::exchange(_doomed, {}))
            if (doomed)
                DestroyObjects({doomed});
    }
}

void SceneManager::EndComponents(const RefList<Component>& components) {
    // Three passes: all are marked, then all are disabled, then all are destroyed, so no OnDestroy
    // runs while another of them is still running. Those already dying were handled in an earlier
    // round.
    RefList<Component> ending;
    for (const Ref<Component>& component : components)
        if (!std::exchange(component->_dying, true))
            ending.push_back(component);
    for (const Ref<Component>& component : ending)
        component->Refresh();
    for (const Ref<Component>& component : ending)
        if (component->_created)
            component->Call(&Component::OnDestroy);
}

void SceneManager::DestroyObjects(const RefList<SceneObject>& objects) {
    // All callbacks come before anything is freed, and they may add components that must end too.
    RefList<Component> components;
    // The first round only collects. If three components end and one adds a fourth, the next
    // collection finds four with one not dying, so another round follows; the loop stops when all
    // are dying.
    do {
        EndComponents(components);
        components.clear();
        for (const Ref<SceneObject>& object : objects)
            object->ForEach([&](const SceneObject& each) { each.Collect(components); });
    } while (!std::ranges::all_of(components, [](const Ref<Component>& each) { return each->_dying; }));

    // Holds the objects until the function returns, so none is freed before the last EndLife
    // below.
    std::vector<Owned<SceneObject>> detached;
    for (const Ref<SceneObject>& object : objects)
        detached.push_back(object->Detach());
    for (const Ref<Component>& component : components)
        component->EndLife();
    for (const auto& object : detached)
        object->ForEach([](SceneObject& each) { each.EndLife(); });
}

void SceneManager::Empty(Scene& scene) {
    // Repeated because a callback may add a root to this scene. Taking all roots in one batch lets
    // their OnDestroy callbacks use one another.
    while (!scene.Roots().empty()) {
        RefList<SceneObject> roots;
        for (const auto& root : scene.Roots())
            roots.emplace_back(root.get());
        DestroyObjects(roots);
    }
}

void SceneManager::Unload(Scene& scene) {
    Empty(scene);
    std::erase_if(_scenes, [&](const Owned<Scene>& each) { return each.get() == &scene; });
}

void SceneManager::UnloadAll() {
    while (!_scenes.empty())
        Unload(*_scenes.back());
}

SceneObject& CreateSceneObject(std::string name, SceneObject* parent) {
    return Subsystem<SceneManager>().Add(MakeOwned<SceneObject>(std::move(name)), parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Subsystem<SceneManager>().Add(CopyTree(original), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    Owned<SceneObject> copy = CopyTree(original);
    // The pose is set before Add, so OnCreate sees it. Both arguments are in world space: under a
    // parent turned by 90 degrees, a rotation of 90 about the same axis becomes a local one of 0.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    return Subsystem<SceneManager>().Add(std::move(copy), parent);
}

void Destroy(const Ref<SceneObject>& object) {
    if (object)
        Subsystem<SceneManager>().DestroyLater(object);
}

Task<> DestroyAfter(SceneObject& object, float seconds) {
    co_await Delay(seconds);
    Destroy(object);
}

void KeepAcrossScenes(SceneObject& object) {
    Subsystem<SceneManager>().KeepAcrossScenes(object);
}

Ref<SceneObject> FindObject(std::string_view path) {
    const auto slash = path.find('/');
    // Persistent roots come first. For "A/B", a root named "A" settles the result: it is searched
    // for "B", and a miss ends the search. Other roots are searched for the whole path.
    for (SceneObject* root : Subsystem<SceneManager>().Roots()) {
        if (root->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        if (Ref<SceneObject> found = root->Find(path))
            return found;
    }
    return {};
}

void RegisterScene(Runtime& runtime) {
    runtime.Types().Add<SceneObject, Component, SceneAsset, Template>();
}

} // namespace Engine
