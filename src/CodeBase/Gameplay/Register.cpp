#include "CodeBase/Gameplay/Register.h"

#include "CodeBase/Gameplay/Levels/SceneChanger.h"
#include "CodeBase/Gameplay/Scopes/GameplayCoreScope.h"
#include "CodeBase/Gameplay/Scopes/GameplaySceneScope.h"

namespace CodeBase::Gameplay {

void RegisterGameplay(Runtime& runtime) {
    runtime.Types().Add<GameplayCoreScope, GameplaySceneScope, SceneChanger, PlayerEntrancePoint>();
}

} // namespace CodeBase::Gameplay
