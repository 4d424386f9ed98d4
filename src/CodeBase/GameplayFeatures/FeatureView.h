#pragma once

#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "CodeBase/Utility/LocalizedWidgets.h"

namespace CodeBase::GameplayFeatures {

/// The panel that all mini-games share: a hint, and a way out for those who have no pause key.
class FeatureView : public Utility::UiPanel {
public:
    static void Describe(Type<FeatureView>& type);

    void Show() override;
    void Hide() override;
    void ShowHint(const Utility::LocalizedStringWrapper& hint);
    void Leave() { OnLeave(); }

    Event<> OnLeave;

private:
    Ref<Utility::LocalizedText> featureHint;
    /// What is switched on and off with the hint, if that is more than its text.
    Ref<SceneObject> hintBackground;

    void SetHintShown(bool shown);
};

class FeatureViewProxy : public ResourceManagement::PanelOwner<FeatureView> {
public:
    FeatureViewProxy() : PanelOwner("FeatureView") {}

    void Show() const { View().Show(); }
    void ShowHint(const Utility::LocalizedStringWrapper& hint) const { View().ShowHint(hint); }
    void Hide() const { View().Hide(); }
};

/// A panel with a bar, and a text whose argument "progress" is the same share as a percentage.
class ProgressPanel : public Utility::UiPanel {
public:
    static void Describe(Type<ProgressPanel>& type);

    void SetProgress(float fraction);

private:
    /// A change of language writes the percentage anew.
    void OnCreate() override;

    Ref<Utility::LocalizedText> progress;
    Ref<Image> bar;
    float _fraction = 0;
};

} // namespace CodeBase::GameplayFeatures
