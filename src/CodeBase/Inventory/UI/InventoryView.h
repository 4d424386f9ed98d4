/*
 * Declares the inventory panel and the proxy through which other code reaches it. The proxy
 * forwards each call to the panel it gets from View(), so callers need no reference to the panel
 * itself. Slots flow in through Init or AddSlot, and the player's wish for another slot flows out
 * through OnAddSlot.
 */
#pragma once

#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Inventory/Storage/StorageSlot.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/PlatformDetector.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "CodeBase/Utility/UiComponents.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::Inventory {

/// The row of slots, the selected item's name and the crosshair.
class InventoryView : public Utility::UiPanel {
public:
    static void Describe(Type<InventoryView>& type);

    // Adds a widget for each slot without removing earlier ones, so a second call would append to
    // the row.
    void Init(const RefList<StorageSlot>& slots);
    void AddSlot(StorageSlot& slot);
    void ShowMessage(const Utility::LocalizedStringWrapper& message);
    void ShowCrosshair() { crosshair->SetActive(true); }
    void HideAddSlotBtn() { addSlotBtn->Owner().SetActive(false); }
    void Hide() override;

    // Raised by the button's click alone; the panel adds no slot until AddSlot is called.
    Event<> OnAddSlot;

private:
    void OnCreate() override;

    Ref<Utility::ToastView> messageView;
    Ref<SceneObject> contentPlace;
    Ref<InventorySlotView> prefab;
    Ref<Button> addSlotBtn;
    Ref<SceneObject> crosshair;
};

// The narrow side of the proxy, for code that needs no more than to show or hide the panel.
class IInventoryViewProxy : public virtual Interface {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class InventoryViewProxy : public ResourceManagement::PanelOwner<InventoryView>,
                           public Flow::Constructed,
                           public virtual IInventoryViewProxy {
public:
    explicit InventoryViewProxy(Utility::IPlatformDetector& platform)
        : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::InventoryView), _platform(platform) {}

    void Construct() override;
    void Show() override { View().Show(); }
    void Hide() override { View().Hide(); }
    void AddAdditionalSlot(StorageSlot& slot) { View().AddSlot(slot); }
    void ShowMessage(const Utility::LocalizedStringWrapper& message) { View().ShowMessage(message); }
    void HideAddSlotBtn() { View().HideAddSlotBtn(); }
    // This is the panel's own event, not a copy, so subscribers are attached to the panel
    // directly.
    Event<>& OnAddSlot() { return View().OnAddSlot; }

private:
    Utility::IPlatformDetector& _platform;
};

} // namespace CodeBase::Inventory
