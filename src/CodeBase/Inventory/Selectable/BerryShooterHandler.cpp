/*
 * Keeps the ammunition count and its view in step, and routes input to the shooter in the hand.
 * Berries added to the storage and rewarded ads raise the count, shots lower it, and all of these
 * go through SetAmmoCount.
 */
#include "CodeBase/Inventory/Selectable/BerryShooterHandler.h"

#include "CodeBase/Inventory/Selectable/BerryShooter.h"

namespace CodeBase::Inventory {

void BerryShooterHandler::Construct() {
    SetAmmoCount(_ammoCount);
    _storage.OnItemAdded.Subscribe(this, &BerryShooterHandler::ItemAdded);
}

void BerryShooterHandler::InitItem(ItemUseBehaviour& item, SelectableItem& selectableItem) {
    if (auto* shooter = dynamic_cast<BerryShooterUseBehaviour*>(&item)) {
        _selectableItem = selectableItem;
        shooter->SetHandler(*this);
    }
}

void BerryShooterHandler::SetSelected(ItemUseBehaviour& item, bool selected) {
    if (!dynamic_cast<BerryShooterUseBehaviour*>(&item))
        return;
    _isSelected = selected;
    selected ? View().Show() : View().Hide();
}

// The berry turns into ammunition as it arrives: with 5 shots left, one makes 7, and its slot is
// emptied again at once.
void BerryShooterHandler::ItemAdded(const std::string& itemID) {
    if (itemID != RowanberryID)
        return;
    SetAmmoCount(_ammoCount + AmmoPerBerry);
    _storage.TryDeleteItem(RowanberryID);
}

void BerryShooterHandler::UseSelectableItem() {
    // InitItem runs before an item can be selected, so _selectableItem is set whenever the flag
    // is.
    if (_isSelected)
        _selectableItem->Use();
}

void BerryShooterHandler::OnInventoryRewarded() {
    if (_isSelected && !CanShoot())
        _ads.ShowRewardedAd({this, &BerryShooterHandler::Rewarded});
}

void BerryShooterHandler::Rewarded(bool earned) {
    if (!earned)
        return;
    SetAmmoCount(_ammoCount + AmmoPerReward);
    OnRewarded();
}

void BerryShooterHandler::RemoveAmmo() {
    SetAmmoCount(_ammoCount - 1);
    if (!CanShoot())
        _storage.TryDeleteItem(RowanberryID);
}

// The field is set first because CanShoot reads it to choose whether the reward button shows.
void BerryShooterHandler::SetAmmoCount(int count) {
    _ammoCount = count;
    View().SetAmmoCount(count);
    CanShoot() ? View().HideRewardBtn() : View().ShowRewardBtn();
}

} // namespace CodeBase::Inventory
