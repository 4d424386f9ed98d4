#include "CodeBase/Messages/LipSyncAnimator.h"
#include "CodeBase/Messages/MessageSystem.h"

namespace CodeBase::Messages {

void RegisterMessages(Runtime& runtime) {
    runtime.Types().Add<LipSyncComponent, LipSyncAnimator, LipSyncAnimator2D, LipSyncAnimator3D>();
}

} // namespace CodeBase::Messages
