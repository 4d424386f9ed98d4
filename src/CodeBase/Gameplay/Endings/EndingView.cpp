/*
 * Fills the ending panel with its text, ending number, play time and optional picture.
 */
#include "CodeBase/Gameplay/Endings/EndingView.h"

namespace CodeBase::Gameplay {

void EndingView::Describe(Type<EndingView>& type) {
    type.Base<UiPanel>()
        .Field("description", &EndingView::description)
        .Field("endingCountAndNumber", &EndingView::endingCountAndNumber)
        .Field("timeText", &EndingView::timeText)
        .Field("backgroundImage", &EndingView::backgroundImage)
        .Field("mainMenu", &EndingView::mainMenu)
        .Field("restart", &EndingView::restart)
        .Field("reward", &EndingView::reward);
}

void EndingView::Construct(const Utility::LocalizedStringWrapper& text, float seconds, int endingsCount,
                           int endingNumber, const Ref<Texture>& picture) {
    description->SetWrapper(text);
    endingCountAndNumber->SetText(fmt::format("{0}/{1}", endingNumber, endingsCount));
    // The fraction of a second is cut off, not rounded: 3725.9 becomes 3725 and is shown as
    // 01:02:05.
    const int whole = static_cast<int>(seconds);
    timeText->SetText(fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60));
    if (picture) {
        backgroundImage->SetSprite(picture);
        // Full white at full opacity replaces whatever colour the image had, which stays untouched
        // when there is no picture.
        backgroundImage->SetColor({1, 1, 1, 1});
    }
}

} // namespace CodeBase::Gameplay
