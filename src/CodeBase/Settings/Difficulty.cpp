/*
 * Loads the list of difficulties and the player's choice among them. The choice is kept as an ID
 * alone, and the full configuration is looked up in the list on each request, so changed values in
 * the asset apply to an existing save. Changing the choice edits the live record and then saves
 * it.
 */
#include "CodeBase/Settings/Difficulty.h"

#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Settings {

// Binds each private field to its name in the described data; fields that are missing here are not
// covered by the description.
void DifficultyConfig::Describe(Type<DifficultyConfig>& type) {
    type.Field("difficultyID", &DifficultyConfig::difficultyID)
        .Field("name", &DifficultyConfig::name)
        .Field("description", &DifficultyConfig::description)
        .Field("npcSprintSpeed", &DifficultyConfig::npcSprintSpeed)
        .Field("npcWalkSpeed", &DifficultyConfig::npcWalkSpeed)
        .Field("npcReactionTime", &DifficultyConfig::npcReactionTime)
        .Field("patrolTime", &DifficultyConfig::patrolTime)
        .Field("stunTime", &DifficultyConfig::stunTime)
        .Field("hasTogetherPatrol", &DifficultyConfig::hasTogetherPatrol)
        .Field("npcReactToPlayer", &DifficultyConfig::npcReactToPlayer)
        .Field("npcReactToAnomaly", &DifficultyConfig::npcReactToAnomaly)
        .Field("npcReactToDecoy", &DifficultyConfig::npcReactToDecoy)
        .Field("playerDetectionDistance", &DifficultyConfig::playerDetectionDistance)
        .Field("sittingDetectionRadius", &DifficultyConfig::sittingDetectionRadius)
        .Field("standingDetectionRadius", &DifficultyConfig::standingDetectionRadius)
        .Field("fovAngle", &DifficultyConfig::fovAngle)
        .Field("nearSightDistance", &DifficultyConfig::nearSightDistance)
        .Field("hearingRadius", &DifficultyConfig::hearingRadius)
        .Field("lifeCount", &DifficultyConfig::lifeCount);
}

void DifficultyConfigsRepository::Describe(Type<DifficultyConfigsRepository>& type) {
    // The check rejects an empty list, which `SelectedDifficulty` relies on when it falls back to
    // the first entry.
    type.Field("difficulties", &DifficultyConfigsRepository::difficulties).Check([](const auto& repository) {
        if (repository.difficulties.empty())
            throw Error("There must be one difficulty at least");
    });
}

void DifficultyData::Describe(Type<DifficultyData>& type) {
    // The string is the key in the saved JSON, so renaming it would make existing saves fall back
    // to the default ID.
    type.Field("difficultyID", &DifficultyData::difficultyID);
}

Task<> DifficultyService::LoadAsync() {
    const auto repository = co_await ResourceManagement::Resources::LoadAsync<DifficultyConfigsRepository>(
        Utility::RuntimeConstants::AssetKeys::Configs::DifficultyConfigsRepository);
    // Copied, so the references that the service returns point into its own list, not into the
    // asset.
    _difficulties = repository->difficulties;
    // Loaded as data, not as settings, so `ClearData` erases the stored choice.
    _data = co_await _saveLoad.LoadDataAsync<DifficultyData>(DifficultyData::SettingsKey);
}

// Matches by ID, not by position: with IDs 3, 1, 2 and the default choice of 1, the second entry
// is returned. A stored ID of 7 matches nothing and gives the entry with ID 3. The reference lasts
// until the list is loaded again.
const DifficultyConfig& DifficultyService::SelectedDifficulty() const {
    const auto found = std::ranges::find(_difficulties, _data->difficultyID, &DifficultyConfig::DifficultyID);
    return found == _difficulties.end() ? _difficulties.front() : *found;
}

// Only the ID is taken from the argument, so an entry that is not in the list would be stored, yet
// not be found later. The record must have been loaded.
void DifficultyService::ChangeDifficulty(const DifficultyConfig& difficulty) {
    // Comes before the save, which serializes this same shared record.
    _data->difficultyID = difficulty.DifficultyID();
    _saveLoad.SaveDataAsync(DifficultyData::SettingsKey);
}

} // namespace CodeBase::Settings
