/*
 * Builds up the runtime's type registry and then opens the content folder. The engine comes first,
 * the game's modules follow, and the boot scope's type is added last. Most modules are registered
 * through a function of their own, while two scope types are added directly. Registration only
 * makes types known; which services run is decided later by the scopes and their installers.
 */
#include "CodeBase/Bootstrap/Modules.h"

#include "CodeBase/Ad/AdServices.h"
#include "CodeBase/Ai/Register.h"
#include "CodeBase/AppReview/ReviewService.h"
#include "CodeBase/Bootstrap/BootstrapScope.h"
#include "CodeBase/CheatMenu/CheatService.h"
#include "CodeBase/Collectibles/Register.h"
#include "CodeBase/ContentUnlock/UnlockRules.h"
#include "CodeBase/Cutscene/CutsceneSystem.h"
#include "CodeBase/DataStorage/RuntimeValueRegistry.h"
#include "CodeBase/Dialog/DialogSystem.h"
#include "CodeBase/Environment/BackgroundMusicService.h"
#include "CodeBase/Flow/Register.h"
#include "CodeBase/Gameplay/Register.h"
#include "CodeBase/GameplayFeatures/Register.h"
#include "CodeBase/IKToolkit/IKInstaller.h"
#include "CodeBase/Input/MobileInput.h"
#include "CodeBase/Interactive/Register.h"
#include "CodeBase/Inventory/Register.h"
#include "CodeBase/MainMenu/MainMenuScope.h"
#include "CodeBase/Messages/MessageSystem.h"
#include "CodeBase/NoiseSystem/NoiseEmitter.h"
#include "CodeBase/OtherGames/OtherGames.h"
#include "CodeBase/Parkour/Register.h"
#include "CodeBase/Player/Register.h"
#include "CodeBase/Quests/Register.h"
#include "CodeBase/SceneManagement/Register.h"
#include "CodeBase/Settings/Register.h"
#include "CodeBase/Test/TestScope.h"
#include "CodeBase/Tweens/Register.h"
#include "CodeBase/Utility/Register.h"
#include "Engine/Modules/Modules.h"

namespace CodeBase::Bootstrap {

std::string OpenGame(Runtime& runtime, const std::filesystem::path& content) {
    // The engine's types go in before the game's, whose components and panels derive from them.
    RegisterEngine(runtime);
    Utility::RegisterUtility(runtime);
    SceneManagement::RegisterSceneManagement(runtime);
    Flow::RegisterFlow(runtime);
    DataStorage::RegisterDataStorage(runtime);
    NoiseSystem::RegisterNoiseSystem(runtime);
    Messages::RegisterMessages(runtime);
    Dialog::RegisterDialog(runtime);
    Cutscene::RegisterCutscene(runtime);
    IKToolkit::RegisterIKToolkit(runtime);
    Collectibles::RegisterCollectibles(runtime);
    ContentUnlock::RegisterContentUnlock(runtime);
    Input::RegisterMobileInput(runtime);
    Tweens::RegisterTweens(runtime);
    Interactive::RegisterInteractive(runtime);
    Parkour::RegisterParkour(runtime);
    Settings::RegisterSettings(runtime);
    Environment::RegisterMusicNodes(runtime);
    Player::RegisterPlayer(runtime);
    // This scope has no register function of its own, so its type is added here.
    runtime.Types().Add<Test::TestScope>();
    Ai::RegisterAi(runtime);
    Ad::RegisterAd(runtime);
    AppReview::RegisterAppReview(runtime);
    GameplayFeatures::RegisterGameplayFeatures(runtime);
    Inventory::RegisterInventory(runtime);
    Quests::RegisterQuests(runtime);
    Gameplay::RegisterGameplay(runtime);
    OtherGames::RegisterOtherGames(runtime);
    // The panel's type is registered even when cheats are disabled; CheatInstaller is what checks
    // the option.
    CheatMenu::RegisterCheatMenu(runtime);
    MainMenu::RegisterMainMenu(runtime);
    runtime.Types().Add<BootstrapScope>();
    // Opening comes after all registration, so the content meets a complete set of types. A new
    // module's register call belongs above this line.
    return OpenProject(content);
}

} // namespace CodeBase::Bootstrap
