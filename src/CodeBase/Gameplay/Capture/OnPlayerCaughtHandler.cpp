/*
 * The detectors report here, and the first catch goes on to the music, the capture sound and the
 * capture system. A flag shuts out later catches until ResetNpc has put the NPCs back. DisableNpc
 * and ResetNpc act on the whole NPC list, not just on the catcher.
 */
#include "CodeBase/Gameplay/Capture/OnPlayerCaughtHandler.h"

namespace CodeBase::Gameplay {

void OnPlayerCaughtHandler::Describe(Type<OnPlayerCaughtHandler>& type) {
    type.Base<Component>()
        .Field("defaultPlayerPos", &OnPlayerCaughtHandler::defaultPlayerPos)
        .Field("detectors", &OnPlayerCaughtHandler::detectors)
        .Field("npc", &OnPlayerCaughtHandler::npc)
        .Inject(&OnPlayerCaughtHandler::Init);
}

void OnPlayerCaughtHandler::Init(CaptureSystem& captureSystem, Environment::IBackgroundMusicService& music,
                                 Settings::ISfxService& sfx) {
    _captureSystem = captureSystem;
    _music = music;
    _sfx = sfx;
}

void OnPlayerCaughtHandler::OnCreate() {
    for (const auto& detector : detectors)
        detector->OnPlayerCaught.Subscribe(this, &OnPlayerCaughtHandler::PlayerCaught);
}

void OnPlayerCaughtHandler::PlayerCaught(Ai::Npc& catcher) {
    if (std::exchange(_caughtRequested, true))
        return;
    // Set before the capture system is called, so that CurrentNpc already gives the catcher there.
    _currentNpc = catcher;
    _music->PlayMainMusic();
    _sfx->PlaySfxAsync(Settings::SfxType::Capture);
    _captureSystem->PlayerCaught(this);
}

void OnPlayerCaughtHandler::DisableNpc() const {
    for (const auto& each : npc)
        each->DisableAgent();
}

Task<> OnPlayerCaughtHandler::ResetNpc() {
    for (const auto& each : npc)
        each->ResetPosition();
    co_await Frames(2);
    for (const auto& each : npc) {
        each->ResetNpc();
        each->EnableAgent();
    }
    // Cleared last, so that a catch during the two-frame wait above is still ignored.
    _caughtRequested = false;
}

} // namespace CodeBase::Gameplay
