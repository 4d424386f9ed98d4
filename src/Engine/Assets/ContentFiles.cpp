/*
 * Keeps an index from content paths to files on disk and to bytes in memory, and answers lookups
 * from it. Mounting records only where the files are; their bytes are read anew at each `Read`,
 * which tries memory first. Keys are resolved by searching the listings of the key folders.
 */
#include "Engine/Assets/ContentFiles.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Engine {

void ContentFiles::Mount(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw Error("The content folder {} does not exist", folder.string());
    // The folder is walked once, so files added to it later are not seen. `generic_string` writes
    // forward slashes on every platform, which the searches below rely on.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            _onDisk[entry.path().lexically_relative(folder).generic_string()] = entry.path();
}

std::string ContentFiles::PathOf(const std::string& keyOrPath) const {
    // A text with "/" or "#" is returned even if no such file exists, so callers must check.
    if (keyOrPath.find_first_of("/#") != std::string::npos || Exists(keyOrPath))
        return keyOrPath;
    // The slash makes the key match a whole file name: "Bell" finds "sounds/Bell.json" but not
    // "sounds/DoorBell.json".
    const std::string ending = "/" + keyOrPath + ".json";
    std::string found;
    for (const std::string& folder : _keyFolders) {
        for (const std::string& path : List(folder)) {
            if (!path.ends_with(ending))
                continue;
            if (!found.empty())
                throw ContentError("The key \"{}\" names both {} and {}", keyOrPath, found, path);
            found = path;
        }
    }
    if (found.empty())
        throw Error("No asset has the key \"{}\"", keyOrPath);
    return found;
}

bool ContentFiles::Exists(const std::string& path) const {
    return _inMemory.contains(path) || _onDisk.contains(path);
}

std::string ContentFiles::Read(const std::string& path) const {
    if (const auto found = _inMemory.find(path); found != _inMemory.end())
        return found->second;
    const auto found = _onDisk.find(path);
    if (found == _onDisk.end())
        throw Error("There is no file {}", path);
    const std::ifstream file(found->second, std::ios::binary);
    if (!file)
        throw ContentError("{}: the file cannot be read", path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> ContentFiles::List(const std::string& folder) const {
    const std::string prefix = folder.empty() ? "" : folder + '/';
    std::set<std::string> paths;
    const auto collect = [&](const auto& files) {
        // The map is sorted, so the paths with one prefix stand together. The slash at the
        // prefix's end keeps "ui" from listing "uitools/".
        for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
            paths.insert(file->first);
    };
    collect(_onDisk);
    collect(_inMemory);
    return {paths.begin(), paths.end()};
}

} // namespace Engine
