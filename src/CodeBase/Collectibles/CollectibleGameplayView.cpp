/*
 * Shows a popup in response to the collectible service's events. One view serves two messages, and
 * each call switches on its own panel and switches off the other. The proxy owns the view and
 * connects it to the service, so neither refers to the other.
 */
#include "CodeBase/Collectibles/CollectibleGameplayView.h"

#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Collectibles {

void CollectibleGameplayView::Describe(Type<CollectibleGameplayView>& type) {
    type.Base<UiPanel>()
        .Field("localizedText", &CollectibleGameplayView::localizedText)
        .Field("collectibleName", &CollectibleGameplayView::collectibleName)
        .Field("popupPanel", &CollectibleGameplayView::popupPanel)
        .Field("itemNamePanel", &CollectibleGameplayView::itemNamePanel)
        .Field("hideDelay", &CollectibleGameplayView::hideDelay);
}

void CollectibleGameplayView::ShowCollectedCount(int collected, int total) {
    itemNamePanel->SetActive(false);
    popupPanel->SetActive(true);
    // Three finds out of ten give "3/10" for the text's "collected" argument.
    localizedText->SetArgument("collected", fmt::format("{0}/{1}", collected, total));
    Show();
    // Only the count starts the timer; a name shown by ShowItemName starts none.
    StartRoutine(HideLater());
}

void CollectibleGameplayView::ShowItemName(const Utility::LocalizedStringWrapper& name) {
    itemNamePanel->SetActive(true);
    popupPanel->SetActive(false);
    collectibleName->SetWrapper(name);
    Show();
}

Task<> CollectibleGameplayView::HideLater() {
    co_await Delay(hideDelay);
    Hide();
}

CollectibleGameplayProxy::CollectibleGameplayProxy(CollectibleService& service)
    : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::CollectibleGameplayView), _service(service) {}

void CollectibleGameplayProxy::Construct() {
    // Needs the loaded view, so Construct must run after the proxy has loaded its panel. The
    // events' arguments match the view's methods, which are therefore subscribed directly.
    _service.OnItemCollected.Subscribe(&View(), &CollectibleGameplayView::ShowCollectedCount);
    _service.OnItemInspecting.Subscribe(&View(), &CollectibleGameplayView::ShowItemName);
}

} // namespace CodeBase::Collectibles
