#include "CodeBase/Quests/QuestView.h"

namespace CodeBase::Quests {

void QuestView::Describe(Type<QuestView>& type) {
    type.Base<UiPanel>()
        .Field("rewardBtn", &QuestView::rewardBtn)
        .Field("locationHintHandler", &QuestView::locationHintHandler)
        .Field("locationHint", &QuestView::locationHint)
        .Field("locationKey", &QuestView::locationKey);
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

} // namespace CodeBase::Quests
