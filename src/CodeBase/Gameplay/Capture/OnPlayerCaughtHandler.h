#pragma once

#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Environment/BackgroundMusicService.h"
#include "CodeBase/Gameplay/Capture/CaptureSystem.h"
#include "CodeBase/Settings/SfxService.h"

namespace CodeBase::Gameplay {

/// Takes the level's first catch to the capture system, and ignores others until the NPCs are reset.
class OnPlayerCaughtHandler : public Component {
public:
    static void Describe(Type<OnPlayerCaughtHandler>& type);

    void Init(CaptureSystem& captureSystem, Environment::IBackgroundMusicService& music, Settings::ISfxService& sfx);
    void DisableNpc() const;
    Task<> ResetNpc();

    /// The one that caught the player.
    const Ref<Ai::Npc>& CurrentNpc() const { return _currentNpc; }
    const SceneObject& DefaultPlayerPos() const { return *defaultPlayerPos; }

private:
    void OnCreate() override;
    void PlayerCaught(Ai::Npc& catcher);

    Ref<SceneObject> defaultPlayerPos;
    RefList<Ai::PlayerDetector> detectors;
    RefList<Ai::Npc> npc;

    Ref<Ai::Npc> _currentNpc;
    Ref<CaptureSystem> _captureSystem;
    Ref<Environment::IBackgroundMusicService> _music;
    Ref<Settings::ISfxService> _sfx;
    bool _caughtRequested = false;
};

} // namespace CodeBase::Gameplay
