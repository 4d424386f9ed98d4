/*
 * Defines the saved form of the player's progress, the interface for querying and extending it,
 * and the service behind both. The saved form is a plain list of levels with their endings, while
 * the service also keeps a map of sets for searching. Listeners of OnProgressChanged can query the
 * service at once, because both forms are updated before the event.
 */
#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace CodeBase::Progress {

struct LevelProgressEntry {
    static void Describe(Type<LevelProgressEntry>& type);

    std::string levelId;
    /// In the order in which they were first reached.
    std::vector<int> completedEndings;
};

struct ProgressSavedData : virtual SaveLoad::ISavedData {
    static constexpr const char* InternalKey = "ProgressSavedData";

    static void Describe(Type<ProgressSavedData>& type);
    std::string Key() const override { return InternalKey; }

    std::vector<LevelProgressEntry> levels;
};

/// Which endings of which levels the player has reached.
class IProgressService : public virtual Interface {
public:
    virtual bool IsLevelCompleted(const std::string& levelId) const = 0;
    virtual bool IsLevelCompletedWithEnding(const std::string& levelId, int endingIndex) const = 0;
    bool IsLevelCompletedWithAnyEnding(const std::string& levelId) const { return IsLevelCompleted(levelId); }
    // The id is taken by value, so that the coroutine has its own copy while it waits for the
    // save.
    virtual Task<> MarkLevelCompleted(std::string levelId, int endingIndex) = 0;

    /// After an ending that was not recorded before has been saved.
    Event<> OnProgressChanged;
};

class ProgressService : public ResourceManagement::LoadUnit, public virtual IProgressService {
public:
    explicit ProgressService(SaveLoad::ISaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    Task<> LoadAsync() override;
    bool IsLevelCompleted(const std::string& levelId) const override;
    bool IsLevelCompletedWithEnding(const std::string& levelId, int endingIndex) const override;
    Task<> MarkLevelCompleted(std::string levelId, int endingIndex) override;

private:
    SaveLoad::ISaveLoadService& _saveLoadService;
    // Null until LoadAsync has run; the queries do not touch it, but MarkLevelCompleted does.
    std::shared_ptr<ProgressSavedData> _data;
    // Level id to endings reached, mirroring the saved list. It is not saved itself, so a change
    // to one has to be made in the other.
    std::map<std::string, std::set<int>> _lookup;
};

} // namespace CodeBase::Progress
