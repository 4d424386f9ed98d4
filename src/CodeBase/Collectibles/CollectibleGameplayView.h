#pragma once

#include "CodeBase/Collectibles/CollectibleService.h"

namespace CodeBase::Collectibles {

/// The popup in a level: how many are found, or the name of one.
class CollectibleGameplayView : public Utility::UiPanel {
public:
    static void Describe(Type<CollectibleGameplayView>& type);

    void ShowCollectedCount(int collected, int total);
    /// Stays until a count's time is up.
    void ShowItemName(const Utility::LocalizedStringWrapper& name);

private:
    Task<> HideLater();

    Ref<Utility::LocalizedText> localizedText, collectibleName;
    Ref<SceneObject> popupPanel, itemNamePanel;
    float hideDelay = 2;
};

class CollectibleGameplayProxy : public ResourceManagement::PanelOwner<CollectibleGameplayView>,
                                 public Flow::Constructed {
public:
    explicit CollectibleGameplayProxy(CollectibleService& service);

    void Construct() override;

private:
    CollectibleService& _service;
};

} // namespace CodeBase::Collectibles
