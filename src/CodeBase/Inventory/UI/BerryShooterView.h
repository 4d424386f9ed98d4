/*
 * Shows a berry count and swaps two buttons, so that after each switch exactly one of them is
 * active. Until the first switch, both stay as the scene set them.
 */
#pragma once

#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Inventory {

/// The berries left, and the button that shoots or the one that asks for more.
class BerryShooterView : public Utility::UiPanel {
public:
    static void Describe(Type<BerryShooterView>& type) {
        type.Base<UiPanel>()
            .Field("ammoCount", &BerryShooterView::ammoCount)
            .Field("useBtn", &BerryShooterView::useBtn)
            .Field("rewardBtn", &BerryShooterView::rewardBtn);
    }

    void SetAmmoCount(int count) { ammoCount->SetText(std::to_string(count)); }
    void ShowRewardBtn() { Switch(true); }
    void HideRewardBtn() { Switch(false); }

private:
    // Passing true hides useBtn and shows rewardBtn; passing false does the reverse.
    void Switch(bool toReward) {
        useBtn->SetActive(!toReward);
        rewardBtn->SetActive(toReward);
    }

    Ref<Text> ammoCount;
    Ref<SceneObject> useBtn;
    Ref<SceneObject> rewardBtn;
};

class SelectableItemView : public Utility::UiPanel {};

} // namespace CodeBase::Inventory
