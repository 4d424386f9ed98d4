/*
 * Turns the references written in content files into shared, loaded assets. A reference's text is
 * split into a path and a type name, and the store then reads a JSON data asset or runs the
 * importer that fits the extension and the wanted type. Both routes list their result in
 * `_loaded`, where a repeated request finds it, while assets written inline go to `_unnamed`. The
 * caller gets what the asset's `Expose` gives for the wanted type. Release works on both lists.
 */
#include "Engine/Assets/AssetStore.h"

#include <algorithm>

namespace Engine {
namespace {

/// Runs `load`, and names the place of the reference in any failure that names no place yet.
template <class Load>
auto At(const Json& place, const Load& load) {
    try {
        return load();
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        place.Fail("{}", error.what());
    }
}

} // namespace

AssetSource AssetSource::Parse(const std::string& path) {
    // Without a mark, `substr(0, npos)` makes the whole text the file, and the part stays empty.
    const auto mark = path.find('#');
    return {path.substr(0, mark), mark == std::string::npos ? "" : path.substr(mark + 1)};
}

Ref<Object> AssetStore::Load(const std::string& keyOrPath, const std::type_info& wanted) {
    const std::string path = Subsystem<ContentFiles>().PathOf(keyOrPath);
    Asset& asset = path.ends_with(".json") ? LoadData(path) : Import(path, wanted);
    Ref<Object> exposed = asset.Expose(wanted);
    if (!exposed)
        throw Error("{} is a {} and holds no {}", path, asset.TypeName(), ShortNameOf(wanted));
    return exposed;
}

Asset& AssetStore::LoadData(const std::string& path) {
    if (const auto found = _loaded.find(path); found != _loaded.end())
        return *found->second;

    const Json json = Subsystem<ContentFiles>().ReadJson(path);
    // Listed before it is read, so that assets may refer to each other.
    Asset& asset = *_loaded.emplace(path, OwnedCast<Asset>(CreateObject(json, typeid(Asset)))).first->second;
    asset.SetPath(path);
    try {
        AssetLoadContext context;
        asset.Read(json, context);
    } catch (...) {
        // A half-read asset must not stay listed, or the next request would get it as if it were
        // complete.
        _loaded.erase(path);
        throw;
    }
    return asset;
}

Asset& AssetStore::Import(const std::string& path, const std::type_info& wanted) {
    const AssetSource source = AssetSource::Parse(path);
    if (!Subsystem<ContentFiles>().Exists(source.file))
        throw Error("There is no file {}", source.file);
    // The order of registration decides between importers that both fit, as when `wanted` is a
    // common base of their products.
    const auto importer = std::ranges::find_if(_importers, [&](const Importer& each) {
        return source.file.ends_with(each.extension) && IsA(*each.product, wanted);
    });
    if (importer == _importers.end())
        throw Error("{} cannot be loaded as a {}", path, ShortNameOf(wanted));

    // The key names the importer's product, not `wanted`: a request for a base type shares the
    // same asset, and one file can be loaded as several types. `IsLoaded` builds the same key, so
    // the two must change together.
    const std::string key = path + ':' + importer->product->name();
    if (const auto found = _loaded.find(key); found != _loaded.end())
        return *found->second;
    try {
        Owned<Asset> asset = importer->import(source);
        asset->SetPath(path);
        return *_loaded.emplace(key, std::move(asset)).first->second;
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        throw ContentError("{}: {}", path, error.what());
    }
}

void AssetStore::ReleaseUnused() {
    const auto unused = [](const Owned<Asset>& asset) { return !asset->IsReferenced() && !asset->IsPinned(); };
    // Freeing one asset may leave those it referred to unused.
    while (std::erase_if(_unnamed, unused) + std::erase_if(_loaded, [&](const auto& e) { return unused(e.second); })) {
    }
}

Ref<Object> AssetLoadContext::Resolve(const Json& reference, const std::type_info& wanted) {
    auto& store = Subsystem<AssetStore>();
    if (reference.IsObject()) {
        // The wanted type may be something an asset only exposes, such as a component. The object
        // is then created as any kind of asset, and `Expose` decides below.
        const std::type_info& base = IsA(wanted, typeid(Asset)) ? wanted : typeid(Asset);
        const Ref<Asset> asset = store.Adopt(OwnedCast<Asset>(CreateObject(reference, base)));
        asset->SetPath(reference.Where());
        AssetLoadContext context; // An asset outlives scenes, so it may not refer into one.
        asset->Read(reference, context);
        if (Ref<Object> exposed = asset->Expose(wanted))
            return exposed;
        reference.Fail("expected a {}", ShortNameOf(wanted));
    }

    const std::string& text = reference.AsString();
    // Without a colon the whole text is the path and the field's own type is used.
    const auto mark = text.rfind(':');
    const std::type_info& type = mark == std::string::npos
                                     ? wanted
                                     : Runtime::Current().Types().Get(text.substr(mark + 1), wanted, reference).Id();
    return At(reference, [&] { return store.Load(text.substr(0, mark), type); });
}

AssetPath AssetPath::Read(const Json& json) {
    if (json.IsNull() || json.AsString().empty())
        return {};
    const auto& files = Subsystem<ContentFiles>();
    std::string path = At(json, [&] { return files.PathOf(json.AsString()); });
    // `PathOf` hands back a text with a folder unchecked, so the file is looked up here. The part
    // after "#" is not checked until the asset is loaded.
    if (!files.Exists(AssetSource::Parse(path).file))
        json.Fail("There is no file {}", path);
    return AssetPath(std::move(path));
}

} // namespace Engine
