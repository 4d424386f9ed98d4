#pragma once

#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Gameplay/States/MainState.h"
#include "CodeBase/Gameplay/Tutorial/TutorialSystem.h"

namespace CodeBase::Gameplay {

/// Stands in for the main state until the tutorial is complete. No NPC acts, and the player only between hints.
class TutorialState : public PausableState {
public:
    TutorialState(PlayControls& controls, TutorialSystem& tutorial, DataStorage::IRuntimeValueRegistry& values);

    Task<> Enter() override { return _entry = SwitchOn(); }
    Task<> Exit() override;
    void Dispose() override { _entry.Cancel(); }

private:
    Task<> SwitchOn();
    void EnablePlayer(bool withQuests);
    void DisablePlayer();
    void StartGameplay();

    PlayControls& _controls;
    TutorialSystem& _tutorial;
    DataStorage::IRuntimeValueRegistry& _values;
    Task<> _entry;
};

class TutorialInstaller : public virtual Utility::IInstaller {
public:
    void Register(ContainerBuilder& builder) override;
};

void RegisterTutorial(Runtime& runtime);

} // namespace CodeBase::Gameplay
