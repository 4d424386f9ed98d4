/*
 * Keeps text values in memory and saves them to one JSON file. A change only sets `_flushAt`; a
 * check at the end of the frame writes the store once that time has come, and the destructor
 * writes what is still pending. While `_file` is empty, which it is before Open and after a failed
 * move aside, a flush writes nothing.
 */
#include "Engine/Platform/Preferences.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr double FlushDelay = 0.5;
constexpr double RetryDelay = 10;

// Reads errno, so it has to come straight after the call it checks, before anything else can
// overwrite the reason.
void Require(bool succeeded) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

// The new text goes to a second file beside the old one and takes its name only when complete, so
// a crash on the way leaves the old file whole.
void ReplaceFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wbe"), std::fclose);
        Require(file != nullptr);
        Require(std::fwrite(text.data(), 1, text.size(), file.get()) == text.size());
        // fsync covers only what the kernel already holds, so the stdio buffer has to be emptied
        // into it first.
        Require(std::fflush(file.get()) == 0);
        Require(fsync(fileno(file.get())) == 0);
    }
    fs::rename(temporary, path);
    if (const int folder = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder); // So that the rename itself survives a power cut.
        close(folder);
    }
}

} // namespace

Preferences::Preferences() {
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(this, &Preferences::FlushIfDue);
}

Preferences::~Preferences() {
    Flush();
}

// A relative XDG_DATA_HOME is ignored. With HOME=/home/user and the application "game" the result
// is /home/user/.local/share/game.
fs::path Preferences::DefaultFolder(const std::string& application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

void Preferences::Open(const fs::path& folder) {
    // An absolute path keeps later writes in the same place even if the working directory changes.
    _file = fs::absolute(folder) / FileName;
    _values.clear();
    // A missing file is no error: the store starts empty, `_file` stays set, and the first flush
    // creates the folder and the file.
    if (std::error_code ignored; !fs::exists(_file, ignored))
        return;
    try {
        const std::ifstream file(_file, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const Json store = Json::Parse(text.str(), _file.string());
        if (!store.IsObject())
            throw Error("the file does not hold a set of named values");
        // One damaged record should not cost the player every other one: it alone is dropped.
        for (const auto& [key, value] : store.Fields()) {
            if (value.IsString())
                _values[key] = value.AsString();
            else
                Logger::Warning(
                    fmt::format("The saved value \"{}\" in {} is not text; it is dropped.", key, _file.string()));
        }
    } catch (const Error& error) {
        _values.clear();
        MoveAside(error.what());
    }
}

void Preferences::MoveAside(const std::string& reason) {
    std::error_code failure;
    fs::path aside = _file.string() + ".unreadable";
    // Earlier copies are kept: the names tried are .unreadable, .unreadable2, .unreadable3 and so
    // on, until one is free.
    for (int number = 2; fs::exists(aside, failure); ++number)
        aside = fmt::format("{}.unreadable{}", _file.string(), number);
    fs::rename(_file, aside, failure);
    Logger::Warning(fmt::format("The saved data cannot be read ({}); {}. Starting with the defaults.", reason,
                                failure ? "nothing will be saved over it" : "it is kept as " + aside.string()));
    // The unreadable file is still in its place, and without a path Flush cannot replace it.
    if (failure)
        _file.clear();
}

std::string Preferences::GetString(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? "" : found->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = _values.try_emplace(key);
    // A new entry starts out empty, so comparing values alone would miss an empty text stored
    // under a new key.
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    MarkChanged();
}

void Preferences::DeleteAll() {
    _values.clear();
    MarkChanged();
}

void Preferences::MarkChanged() {
    // Later changes do not move the deadline, or a value set every frame would put off the write
    // for good. Changes at 10.0 and 10.4 are both written at the first frame end from 10.5 on.
    if (!_flushAt)
        _flushAt = Time::UnscaledNow() + FlushDelay;
}

void Preferences::FlushIfDue() {
    if (_flushAt && Time::UnscaledNow() >= *_flushAt)
        Flush();
}

void Preferences::Flush() {
    if (!std::exchange(_flushAt, std::nullopt) || _file.empty())
        return;
    try {
        ReplaceFile(_file, Json(Json::Members(_values.begin(), _values.end())).Dump() + '\n');
        _warned = false;
    } catch (const std::system_error& error) {
        // The changes count as pending again. Until the retry MarkChanged leaves this later time
        // alone, and `_warned` limits a run of failures to one warning.
        _flushAt = Time::UnscaledNow() + RetryDelay;
        if (!std::exchange(_warned, true))
            Logger::Warning(fmt::format("{} cannot be written: {}", _file.string(), error.code().message()));
    }
}

} // namespace Engine
