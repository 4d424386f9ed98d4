#pragma once

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Gameplay/Levels/SceneReadyHandler.h"

namespace CodeBase::Gameplay {

/// Plays the level's intro cutscenes, once in a playthrough, before it lets the level start. A skip ends the cutscene
/// that plays, and the next one follows.
class CutsceneReadyHandler : public SceneReadyHandler {
public:
    static void Describe(Type<CutsceneReadyHandler>& type);

    void PrepareScene(DataStorage::IRuntimeValueRegistry& runtimeValueRegistry) override;
    void Skip() override { SkipCutscene(); }

private:
    void PlayCurrent();
    void CutsceneStopped(Cutscene::CutsceneStarter& cutscene);
    void SkipCutscene();

    RefList<Cutscene::CutsceneStarter> cutscenes;
    std::string storageKey;
    Ref<Cutscene::CutsceneHud> cutsceneHud;

    std::size_t _index = 0;
    bool _isPlaying = false;
};

} // namespace CodeBase::Gameplay
