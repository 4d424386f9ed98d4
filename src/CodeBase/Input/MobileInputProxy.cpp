/*
 * Forwards calls to the on-screen panel when there is one. LoadAsync creates the panel on mobile
 * only; until it finishes, and off mobile throughout, calls that change the panel are dropped and
 * not replayed later.
 */
#include "CodeBase/Input/MobileInputProxy.h"

#include "CodeBase/Input/MobileInput.h"
#include "CodeBase/ResourceManagement/Resources.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Input {

Task<> MobileInputProxy::LoadAsync() {
    if (!_platform.IsMobile())
        co_return;
    _panel = co_await ResourceManagement::Resources::InstantiateAsync<MobileInput>(
        Utility::RuntimeConstants::AssetKeys::UI::MobileInput);
    // The panel starts hidden with its stick off; Show turns both on.
    _panel->Hide();
}

std::optional<Rect> MobileInputProxy::ScreenRect() const {
    return _panel ? std::optional(_panel->ScreenRect()) : std::nullopt;
}

void MobileInputProxy::SetActiveMovementInput(bool active) {
    if (_panel)
        _panel->SetActiveInput(active);
}

void MobileInputProxy::ShowCrouched(bool crouched) {
    if (_panel)
        _panel->ShowCrouched(crouched);
}

void MobileInputProxy::Show() {
    if (_panel)
        _panel->Show();
}

void MobileInputProxy::Hide() {
    if (_panel)
        _panel->Hide();
}

} // namespace CodeBase::Input
