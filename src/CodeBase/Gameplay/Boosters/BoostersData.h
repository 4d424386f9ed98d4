#pragma once

#include "CodeBase/Flow/LifeCycle.h"

#include <map>

namespace CodeBase::Gameplay {

enum class BoostType { Speed, NpcOutline, Life };

/// The seconds that are left of each timed boost. It belongs to the playthrough, so boosts outlast a level.
class BoostersData : public virtual Flow::ITick {
public:
    /// Replaces what was left.
    void AddBoost(BoostType type, float time) { _boosts[type] = time; }
    bool HasBoost(BoostType type) const { return _boosts.contains(type); }
    float GetBoostTime(BoostType type) const { return _boosts.at(type); }
    void RemoveBoost(BoostType type) { _boosts.erase(type); }

    void Tick(float deltaTime) override {
        for (auto& [type, time] : _boosts)
            time -= deltaTime;
    }

private:
    std::map<BoostType, float> _boosts;
};

} // namespace CodeBase::Gameplay
