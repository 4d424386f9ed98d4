#pragma once

#include "CodeBase/Utility/Common.h"

namespace Engine {
class AudioClip;
class Texture;
} // namespace Engine

namespace CodeBase::ResourceManagement {

/// An asset that is loaded only when it is needed.
template <class T>
using AssetReferenceWrapper = AssetRef<T>;
using AudioClipReference = AssetReferenceWrapper<AudioClip>;
using SpriteReference = AssetReferenceWrapper<Texture>;

/// An object template whose component `T` is wanted.
template <class T>
class AssetReference : public AssetPath {
public:
    using AssetPath::AssetPath;
};

/// The game's way to content. Every load resumes in a later frame, and a failure reaches the caller.
namespace Resources {

template <class T>
Task<Ref<T>> LoadAsync(std::string key) {
    return Subsystem<AssetStore>().LoadAsync<T>(std::move(key));
}

template <class T>
Task<Ref<T>> LoadAsync(const AssetReferenceWrapper<T>& reference) {
    return reference.LoadAsync();
}

/// A new root object of the active scene. Gives its component `T`, or nothing if it has none.
template <class T>
Task<Ref<T>> InstantiateAsync(std::string key) {
    const Ref<SceneObject> original = co_await LoadAsync<SceneObject>(std::move(key));
    co_return Instantiate(*original).GetComponent<T>();
}

template <class T>
Task<Ref<T>> InstantiateAsync(const AssetReferenceWrapper<T>& reference) {
    return InstantiateAsync<T>(reference.Path());
}

/// The component of the template itself, or nothing; no object is created.
template <class T>
Task<Ref<T>> LoadComponentAsync(AssetReference<T> reference) {
    const Ref<SceneObject> original = co_await LoadAsync<SceneObject>(reference.Path());
    co_return original->GetComponent<T>();
}

/// Assets are kept by reference alone, so releasing one is freeing all that nothing refers to.
template <class T>
void Release(const AssetReference<T>&) {
    Subsystem<AssetStore>().ReleaseUnused();
}

} // namespace Resources
} // namespace CodeBase::ResourceManagement
