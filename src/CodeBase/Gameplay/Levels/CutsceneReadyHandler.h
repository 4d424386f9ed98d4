#pragma once

#include "CodeBase/Cutscene/CutsceneHud.h"
#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Gameplay/Levels/SceneReadyHandler.h"

namespace CodeBase::Gameplay {

/// Plays the level's intro cutscenes, once in a playthrough, before it lets the level start. One skip ends the whole
/// intro: the cutscenes still to come end at once, raising their ends, without being shown.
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
    bool _isSkipping = false;
};

} // namespace CodeBase::Gameplay
