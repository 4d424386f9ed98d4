/*
 * Declares the entry points that bind the quest services, bind the scene's marker handler and
 * register the quest types.
 */
#pragma once

#include "CodeBase/Utility/Installers.h"

namespace CodeBase::Quests {

class QuestInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

class QuestSceneInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterQuests(Runtime& runtime);

} // namespace CodeBase::Quests
