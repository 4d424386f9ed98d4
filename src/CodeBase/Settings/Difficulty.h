#pragma once

#include "CodeBase/ResourceManagement/LoadUnit.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Utility/Localization.h"

namespace CodeBase::Settings {

/// How keen the NPC is, and how far the player's steps carry: the two "detection" radii are those of the steps' noise.
class DifficultyConfig {
public:
    static void Describe(Type<DifficultyConfig>& type);

    int DifficultyID() const { return difficultyID; }
    const Utility::LocalizedStringWrapper& Name() const { return name; }
    const Utility::LocalizedStringWrapper& Description() const { return description; }
    float NpcSprintSpeed() const { return npcSprintSpeed; }
    float NpcWalkSpeed() const { return npcWalkSpeed; }
    float NpcReactionTime() const { return npcReactionTime; }
    float PatrolTime() const { return patrolTime; }
    float StunTime() const { return stunTime; }
    bool HasTogetherPatrol() const { return hasTogetherPatrol; }
    bool NpcReactToPlayer() const { return npcReactToPlayer; }
    bool NpcReactToAnomaly() const { return npcReactToAnomaly; }
    bool NpcReactToDecoy() const { return npcReactToDecoy; }
    float PlayerDetectionDistance() const { return playerDetectionDistance; }
    float SittingDetectionRadius() const { return sittingDetectionRadius; }
    float StandingDetectionRadius() const { return standingDetectionRadius; }
    float FovAngle() const { return fovAngle; }
    float NearSightDistance() const { return nearSightDistance; }
    float HearingRadius() const { return hearingRadius; }
    int LifeCount() const { return lifeCount; }

private:
    int difficultyID = 0;
    Utility::LocalizedStringWrapper name;
    Utility::LocalizedStringWrapper description;
    float npcSprintSpeed = 2;
    float npcWalkSpeed = 1;
    /// How long the NPC stands and stares at the player whom it has just noticed before it gives chase.
    float npcReactionTime = 1;
    float patrolTime = 20;
    float stunTime = 10;
    bool hasTogetherPatrol = false;
    bool npcReactToPlayer = true;
    bool npcReactToAnomaly = true;
    bool npcReactToDecoy = true;
    float playerDetectionDistance = 5;
    float sittingDetectionRadius = 1;
    float standingDetectionRadius = 2;
    float fovAngle = 90;
    /// Within this distance the NPC sees whatever is in front of it, however narrow its `fovAngle`.
    float nearSightDistance = 0;
    float hearingRadius = 6;
    int lifeCount = 3;
};

struct DifficultyConfigsRepository : Asset {
    static void Describe(Type<DifficultyConfigsRepository>& type);

    std::vector<DifficultyConfig> difficulties; ///< In the menu's order.
};

struct DifficultyData : virtual SaveLoad::ISavedData {
    static constexpr const char* SettingsKey = "DifficultyData";

    static void Describe(Type<DifficultyData>& type);
    std::string Key() const override { return SettingsKey; }

    int difficultyID = 1;
};

class IDifficultyService : public virtual Interface {
public:
    virtual const std::vector<DifficultyConfig>& Difficulties() const = 0;
    /// The first one, if the stored choice no longer exists.
    virtual const DifficultyConfig& SelectedDifficulty() const = 0;
    virtual void ChangeDifficulty(const DifficultyConfig& difficulty) = 0;
};

class DifficultyService : public ResourceManagement::LoadUnit, public virtual IDifficultyService {
public:
    explicit DifficultyService(SaveLoad::ISaveLoadService& saveLoad) : _saveLoad(saveLoad) {}

    Task<> LoadAsync() override;
    const std::vector<DifficultyConfig>& Difficulties() const override { return _difficulties; }
    const DifficultyConfig& SelectedDifficulty() const override;
    void ChangeDifficulty(const DifficultyConfig& difficulty) override;

private:
    SaveLoad::ISaveLoadService& _saveLoad;
    std::vector<DifficultyConfig> _difficulties;
    std::shared_ptr<DifficultyData> _data;
};

} // namespace CodeBase::Settings
