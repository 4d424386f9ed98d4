#pragma once

#include "CodeBase/Inventory/Spawn/SpawnPoint.h"

namespace CodeBase::Inventory {

/// The spots of all levels.
struct SpawnPointsConfig : Asset {
    static void Describe(Type<SpawnPointsConfig>& type) { type.Field("points", &SpawnPointsConfig::points); }

    std::vector<SpawnPointData> points;
};

class ISpawnItemsManager : public virtual Interface {
public:
    /// Empty for an item that has no spot.
    virtual std::string GetSceneNameForItem(const std::string& itemID) const = 0;
};

/// Finds an item's level without loading it. No scope has a use for it at present.
class SpawnManager : public virtual ISpawnItemsManager {
public:
    explicit SpawnManager(SpawnPointsConfig& config) : _config(config) {}

    std::string GetSceneNameForItem(const std::string& itemID) const override {
        const auto found = std::ranges::find(_config->points, itemID, &SpawnPointData::itemID);
        return found == _config->points.end() ? "" : found->sceneName;
    }

private:
    Ref<SpawnPointsConfig> _config;
};

/// One level's spots by their ids.
class SpawnPointsRegistry {
public:
    void Register(SpawnPoint& point) { _points[point.Data().pointID] = point; }
    Ref<SpawnPoint> Get(std::int64_t pointID) const {
        return _points.contains(pointID) ? _points.at(pointID) : nullptr;
    }

private:
    std::map<std::int64_t, Ref<SpawnPoint>> _points;
};

} // namespace CodeBase::Inventory
