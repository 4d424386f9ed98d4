#include "CodeBase/Utility/Register.h"

#include "CodeBase/Utility/FootstepPlayer.h"
#include "CodeBase/Utility/PlatformDetector.h"
#include "CodeBase/Utility/UiComponents.h"

namespace CodeBase::Utility {
namespace {

/// A mark for level tools; it does nothing in the game.
class LightProbeAutoPlacer : public Component {};

/// Hides its object, a key's name for one, where the game is played by touch.
class KeyboardOnly : public Component {
    void OnStart() override { Owner().SetActive(!Application::IsMobile()); }
};

} // namespace

void RegisterUtility(Runtime& runtime) {
    runtime.Types().Add<FloorHandler, FloorDetector, FootstepPlayer>();
    runtime.Types().Add<PlatformDetector, LightProbeAutoPlacer>();
    runtime.Types().Add<UiPanel, ToastView, SafeAreaHandler, SliderValueText, Rotor, KeyboardOnly>();
    runtime.Types().Add<LocalizedText, LocalizedButton, LocalizedDropdown>();
}

} // namespace CodeBase::Utility
