#pragma once

#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/RuntimeConstants.h"
#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::Quests {

/// Shows either the hint button or where the hinted quest lies, and for a moment why no other hint is given.
class QuestView : public Utility::UiPanel {
public:
    static void Describe(Type<QuestView>& type);

    void ShowRewardButton();
    void HideRewardButton() { rewardBtn->SetActive(false); }
    void ShowLocationHint(std::string location);
    void HideLocationHint() { locationHintHandler->SetActive(false); }
    void ShowHintStillOn();

private:
    Task<> HideHintStillOnLater();

    Ref<SceneObject> rewardBtn;
    Ref<SceneObject> locationHintHandler;
    Ref<Utility::LocalizedText> locationHint;
    std::string locationKey = "location-key";
    Ref<SceneObject> hintStillOn; ///< None in a panel without the notice.
    float hintStillOnTime = 3;    ///< Seconds of game time.
};

class IQuestViewProxy : public virtual Interface {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class QuestViewProxy : public ResourceManagement::PanelOwner<QuestView>, public virtual IQuestViewProxy {
public:
    QuestViewProxy() : PanelOwner(Utility::RuntimeConstants::AssetKeys::UI::QuestView) {}

    void Show() override { View().Show(); }
    void Hide() override { View().Hide(); }
    void ShowRewardButton() { View().ShowRewardButton(); }
    void HideRewardButton() { View().HideRewardButton(); }
    void ShowLocationHint(std::string location) { View().ShowLocationHint(std::move(location)); }
    void HideLocationHint() { View().HideLocationHint(); }
    void ShowHintStillOn() { View().ShowHintStillOn(); }
};

} // namespace CodeBase::Quests
