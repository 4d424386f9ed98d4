/*
 * Derives an asset's name from its path, and exposes the asset itself when it is of the wanted
 * type.
 */
#include "Engine/Assets/Asset.h"

#include <filesystem>

namespace Engine {

std::string Asset::Name() const {
    // A part after "#" wins: "hero.glb#Run" gives "Run", "hero.glb" gives "hero".
    const auto part = _path.find('#');
    return part == std::string::npos ? std::filesystem::path(_path).stem().string() : _path.substr(part + 1);
}

Ref<Object> Asset::Expose(const std::type_info& wanted) {
    return IsA(typeid(*this), wanted) ? this : nullptr;
}

} // namespace Engine
