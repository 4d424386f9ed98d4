#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Object.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine {

/// The files of the content folder, by their paths from it. No path leads out of it.
class ContentFiles : public virtual Object {
public:
    /// Adds a folder; its files hide those of the folders mounted before.
    void Mount(const std::filesystem::path& folder);
    /// Adds a file that exists only in memory and hides any other of its path.
    void Put(const std::string& path, std::string bytes) { _inMemory[path] = std::move(bytes); }

    /// Makes the JSON files under these folders addressable by key: their name without folder and extension.
    void SetKeyFolders(std::vector<std::string> folders) { _keyFolders = std::move(folders); }
    /// The path for a key; a text with a folder or a known file is a path already.
    std::string PathOf(const std::string& keyOrPath) const;

    bool Exists(const std::string& path) const;
    std::string Read(const std::string& path) const;
    Json ReadJson(const std::string& path) const { return Json::Parse(Read(path), path); }
    /// Every file under a folder ("" for all), sorted.
    std::vector<std::string> List(const std::string& folder) const;

private:
    std::map<std::string, std::filesystem::path> _onDisk;
    std::map<std::string, std::string> _inMemory;
    std::vector<std::string> _keyFolders;
};

} // namespace Engine
