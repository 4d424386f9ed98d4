#pragma once

#include "Engine/Core/Object.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// The persistent key-value store. It lives in memory until it is given a folder; from then on a change reaches the
/// disk within a second and at exit, and the file there is always either the old one or the new one.
class Preferences : public virtual Object {
public:
    static constexpr const char* FileName = "preferences.json";

    Preferences();
    ~Preferences() override;

    /// $XDG_DATA_HOME/<application>, or what stands for it.
    static std::filesystem::path DefaultFolder(const std::string& application);

    /// Reads the folder's store. One that cannot be read is moved aside and reported, and the store starts empty.
    void Open(const std::filesystem::path& folder);

    /// Empty when the key is absent.
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void DeleteAll();

    /// Writes pending changes now. A failure is a warning, and the changes stay pending.
    void Flush();

private:
    void MarkChanged();
    void FlushIfDue();
    void MoveAside(const std::string& reason);

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    std::optional<double> _flushAt;
    bool _warned = false;
};

} // namespace Engine
