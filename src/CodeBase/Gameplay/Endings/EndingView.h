#pragma once

#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/RuntimeConstants.h"

namespace CodeBase::Gameplay {

/// The result of a playthrough: which ending, how long it took, and where to go next.
class EndingView : public Utility::UiPanel {
public:
    static void Describe(Type<EndingView>& type);

    /// Without a picture the background stays as it is.
    void Construct(const Utility::LocalizedStringWrapper& text, float seconds, int endingsCount, int endingNumber,
                   const Ref<Texture>& picture);
    void SetActiveRewardBtn(bool active) { reward->Owner().SetActive(active); }

    Event<>& OnLoadMainMenu() const { return mainMenu->OnClick; }
    Event<>& OnRestart() const { return restart->OnClick; }
    Event<>& OnShowReward() const { return reward->OnClick; }

private:
    Ref<Utility::LocalizedText> description;
    Ref<Text> endingCountAndNumber;
    Ref<Text> timeText;
    Ref<Image> backgroundImage;
    Ref<Button> mainMenu;
    Ref<Button> restart;
    Ref<Button> reward;
};

class EndingViewProxy : public ResourceManagement::PanelOwner<EndingView> {
public:
    EndingViewProxy() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::EndingView) {}
};

} // namespace CodeBase::Gameplay
