/*
 * Switches the parts of the quest panel. The hint button and the location hint exclude each other,
 * as showing either hides the other, while the notice that a hint is still on runs apart from both
 * on its own timer.
 */
#include "CodeBase/Quests/QuestView.h"

namespace CodeBase::Quests {

void QuestView::Describe(Type<QuestView>& type) {
    type.Base<UiPanel>()
        .Field("rewardBtn", &QuestView::rewardBtn)
        .Field("locationHintHandler", &QuestView::locationHintHandler)
        .Field("locationHint", &QuestView::locationHint)
        .Field("locationKey", &QuestView::locationKey)
        .Field("hintStillOn", &QuestView::hintStillOn)
        .Field("hintStillOnTime", &QuestView::hintStillOnTime);
}

void QuestView::ShowRewardButton() {
    rewardBtn->SetActive(true);
    HideLocationHint();
}

void QuestView::ShowLocationHint(std::string location) {
    locationHint->SetArgument(locationKey, std::move(location));
    HideRewardButton();
    locationHintHandler->SetActive(true);
}

void QuestView::ShowHintStillOn() {
    if (!hintStillOn)
        return;
    // Drops the earlier countdown. Asked at 0 and again at 2 seconds, a 3-second notice goes at 5,
    // not at 3.
    StopRoutines();
    hintStillOn->SetActive(true);
    StartRoutine(HideHintStillOnLater());
}

Task<> QuestView::HideHintStillOnLater() {
    co_await Delay(hintStillOnTime);
    hintStillOn->SetActive(false);
}

} // namespace CodeBase::Quests
