#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Codec.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Wait.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

/// What an importer is asked for: "models/Cat.glb#Walk" is the part "Walk" of the file "models/Cat.glb".
struct AssetSource {
    std::string file;
    std::string part;

    static AssetSource Parse(const std::string& path);
    std::string Bytes() const { return Subsystem<ContentFiles>().Read(file); }
};

/// Loads each asset once and shares it. JSON files are data assets; other files go through importers.
class AssetStore : public virtual Object {
public:
    /// Makes files with that extension (".png") loadable as `T`. An importer reports a bad file by throwing an
    /// `Error`, which is given the file's name. Where no type is asked for, the first importer of an extension serves.
    template <class T>
    void AddImporter(std::string extension, Owned<T> (*import)(const AssetSource&)) {
        _importers.push_back({std::move(extension), &typeid(T), import});
    }

    /// The asset under a key or path. For a template, `T` may also be `SceneObject` or one of its root's components.
    template <class T>
    Ref<T> Load(const std::string& keyOrPath) {
        return Load(keyOrPath, typeid(T)).template As<T>();
    }
    Ref<Object> Load(const std::string& keyOrPath, const std::type_info& wanted);
    /// Whether a file's asset is loaded as a `T`, which its first importer makes.
    template <class T>
    bool IsLoaded(const std::string& path) const {
        return _loaded.contains(path + ':' + typeid(T).name());
    }

    /// Like `Load`, in a later frame.
    template <class T>
    Task<Ref<T>> LoadAsync(std::string keyOrPath) {
        co_await NextFrame();
        co_return Load<T>(keyOrPath);
    }

    /// Takes over an asset made at run time. It lasts until a release finds nothing referring to it.
    template <class T>
    Ref<T> Adopt(Owned<T> asset) {
        Ref<T> adopted = asset.get();
        _unnamed.push_back(std::move(asset));
        return adopted;
    }

    /// Frees the assets that nothing refers to.
    void ReleaseUnused();
    std::size_t Count() const { return _loaded.size() + _unnamed.size(); }

private:
    struct Importer {
        std::string extension;
        const std::type_info* product;
        std::function<Owned<Asset>(const AssetSource&)> import;
    };

    Asset& LoadData(const std::string& path);
    Asset& Import(const std::string& path, const std::type_info& wanted);

    std::vector<Importer> _importers;
    std::map<std::string, Owned<Asset>> _loaded;
    std::vector<Owned<Asset>> _unnamed;
};

/// Reads references as asset paths: "sounds/Bell.ogg", or "models/Cat.glb#Walk:AnimationClip" where the field
/// itself does not say which type is meant. An object in place of a path is an asset written inline.
class AssetLoadContext : public LoadContext {
public:
    Ref<Object> Resolve(const Json& reference, const std::type_info& wanted) override;
};

/// The path of an asset that is loaded only when it is needed. Reading one checks that the file exists.
class AssetPath {
public:
    AssetPath() = default;
    explicit AssetPath(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const AssetPath&) const = default;

    static AssetPath Read(const Json& json);

private:
    std::string _path;
};

/// An `AssetPath` to a `T`.
template <class T>
class AssetRef : public AssetPath {
public:
    using AssetPath::AssetPath;

    Ref<T> Load() const { return Subsystem<AssetStore>().Load<T>(Path()); }
    Task<Ref<T>> LoadAsync() const { return Subsystem<AssetStore>().LoadAsync<T>(Path()); }
};

template <std::derived_from<AssetPath> T>
struct Codec<T> {
    static void Read(const Json& json, T& value, LoadContext&) {
        static_cast<AssetPath&>(value) = AssetPath::Read(json);
    }
};

} // namespace Engine
