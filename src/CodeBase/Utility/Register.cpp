#include "CodeBase/Utility/Register.h"

#include "CodeBase/Utility/FootstepPlayer.h"
#include "CodeBase/Utility/PlatformDetector.h"
#include "CodeBase/Utility/UiComponents.h"

namespace CodeBase::Utility {
namespace {

/// A mark for level tools; it does nothing in the game.
class LightProbeAutoPlacer : public Component {};

} // namespace

void RegisterUtility(Runtime& runtime) {
    runtime.Types().Add<FloorHandler, FloorDetector, FootstepPlayer>();
    runtime.Types().Add<PlatformDetector, LightProbeAutoPlacer>();
    runtime.Types().Add<UiPanel, ToastView, SafeAreaHandler, SliderValueText, Rotor>();
    runtime.Types().Add<LocalizedText, LocalizedButton, LocalizedDropdown>();
}

} // namespace CodeBase::Utility
