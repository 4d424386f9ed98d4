/*
 * Shows the panels shared by the mini-games. One carries a hint that starts hidden and is lit on
 * demand; the other shows progress as a bar and a percentage, and keeps the last share so that the
 * text can be rewritten when the language changes.
 */
#include "CodeBase/GameplayFeatures/FeatureView.h"

#include "Engine/UI/Graphic.h"

namespace CodeBase::GameplayFeatures {

void FeatureView::Describe(Type<FeatureView>& type) {
    type.Base<UiPanel>()
        .Field("featureHint", &FeatureView::featureHint)
        .Field("hintBackground", &FeatureView::hintBackground)
        .Method("Leave", &FeatureView::Leave);
}

// Each opening starts with the hint off, so a caller that wants one calls ShowHint after Show.
void FeatureView::Show() {
    UiPanel::Show();
    SetHintShown(false);
}

void FeatureView::Hide() {
    UiPanel::Hide();
    SetHintShown(false);
}

void FeatureView::ShowHint(const Utility::LocalizedStringWrapper& hint) {
    SetHintShown(true);
    featureHint->SetWrapper(hint);
}

void FeatureView::SetHintShown(bool shown) {
    featureHint->Owner().SetActive(shown);
    // The background is optional, but featureHint has to be assigned.
    if (hintBackground)
        hintBackground->SetActive(shown);
}

void ProgressPanel::Describe(Type<ProgressPanel>& type) {
    type.Base<UiPanel>().Field("progress", &ProgressPanel::progress).Field("bar", &ProgressPanel::bar);
}

// The share is stored as given, without clamping, for the language handler to replay.
void ProgressPanel::SetProgress(float fraction) {
    _fraction = fraction;
    progress->SetArgument("progress", Utility::LocalizationExtensions::FormatPercent(fraction), true);
    bar->SetFillAmount(fraction);
}

void ProgressPanel::OnCreate() {
    Subsystem<Localization>().OnLanguageChanged.Subscribe(this, [this] { SetProgress(_fraction); });
}

} // namespace CodeBase::GameplayFeatures
