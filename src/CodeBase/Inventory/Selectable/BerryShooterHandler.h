/*
 * Declares the service between the storage, the rewarded ads, the ammunition view and the shooter
 * in the hand. SelectableItemsHandler drives it through IItemHandler, input through the two
 * private overrides, and the shooter through CanShoot and RemoveAmmo.
 */
#pragma once

#include "CodeBase/Inventory/Selectable/SelectableItemsHandler.h"
#include "CodeBase/Inventory/UI/BerryShooterView.h"

namespace CodeBase::Inventory {

/// The playthrough's ammunition, and the input that spends and refills it.
class BerryShooterHandler : public Input::InventoryActionsListener,
                            public ResourceManagement::PanelOwner<BerryShooterView>,
                            public Flow::Constructed,
                            public virtual IItemHandler {
public:
    static constexpr const char* RowanberryID = "Rowanberry";

    BerryShooterHandler(InventoryStorage& storage, Ad::IRewardedAdHandler& ads)
        : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::BerryShooterView), _storage(storage), _ads(ads) {}

    void Construct() override;
    void InitItem(ItemUseBehaviour& item, SelectableItem& selectableItem) override;
    void Select(ItemUseBehaviour& item) override { SetSelected(item, true); }
    void Unselect(ItemUseBehaviour& item) override { SetSelected(item, false); }

    int AmmoCount() const { return _ammoCount; }
    bool CanShoot() const { return _ammoCount > 0; }
    // Takes one shot off without checking, so CanShoot must be true beforehand, as OnUse makes
    // sure.
    void RemoveAmmo();

    // Raised after the reward is counted, and not for an ad that earned nothing.
    Event<> OnRewarded;

private:
    static constexpr int AmmoPerBerry = 2;
    static constexpr int AmmoPerReward = 5;

    void UseSelectableItem() override;
    void OnInventoryRewarded() override;
    void SetSelected(ItemUseBehaviour& item, bool selected);
    void ItemAdded(const std::string& itemID);
    void Rewarded(bool earned);
    void SetAmmoCount(int count);

    InventoryStorage& _storage;
    Ad::IRewardedAdHandler& _ads;
    Ref<SelectableItem> _selectableItem;
    // Shots left, starting at 5; Construct passes this first value to the view.
    int _ammoCount = 5;
    bool _isSelected = false;
};

} // namespace CodeBase::Inventory
