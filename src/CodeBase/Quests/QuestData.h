#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Quests {

/// A quest, as written in the node that adds it.
struct QuestData {
    static void Describe(Type<QuestData>& type) {
        type.Field("questID", &QuestData::questID)
            .Field("locationKey", &QuestData::locationKey)
            .Field("questChainTag", &QuestData::questChainTag)
            .Field("ignoreTag", &QuestData::ignoreTag);
    }

    std::string questID;
    /// The scene name of the quest's level, which is also its entry in the table "Locations".
    std::string locationKey;
    std::string questChainTag;
    /// Adding or completing it does not make its chain the one that hints follow.
    bool ignoreTag = false;
};

} // namespace CodeBase::Quests
