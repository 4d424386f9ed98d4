/*
 * Holds up a flow graph for `delay` seconds while a panel shows how much of the wait has passed. A
 * parent's report sets up and shows the bar, each tick adds its time and passes on the sum, and
 * the end of the wait hides the bar and reports onwards. An unset `elapsed` means that no wait is
 * running.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Gameplay/Props/Props.h"
#include "CodeBase/Utility/Localization.h"
#include "CodeBase/Utility/UiPanel.h"
#include "Engine/UI/Widgets.h"

namespace CodeBase::Gameplay {
namespace {

class ProgressBarView : public Utility::UiPanel {
public:
    static void Describe(Type<ProgressBarView>& type) {
        type.Base<UiPanel>()
            .Field("slider", &ProgressBarView::slider)
            .Field("progressText", &ProgressBarView::progressText);
    }

    void Setup(float max) {
        slider->SetFillAmount(0);
        _maxValue = max;
    }

    void SetValue(float value) {
        // A maximum of 0 counts as full, which avoids a division by zero. With a maximum of 4, a
        // value of 1 fills 0.25.
        slider->SetFillAmount(_maxValue > 0 ? value / _maxValue : 1);
        progressText->SetText(Utility::LocalizationExtensions::FormatPercent(slider->FillAmount()));
    }

private:
    Ref<Image> slider;
    Ref<Text> progressText;

    float _maxValue = 0;
};

/// A second report while it waits does not start the wait anew.
struct DelayWithProgressBar : Flow::ExposedReferenceNode<ProgressBarView>,
                              virtual Flow::IReactiveNode,
                              virtual Flow::ITickNode {
    static void Describe(Type<DelayWithProgressBar>& type) {
        type.Base<ExposedReferenceNode>().Field("delay", &DelayWithProgressBar::delay);
    }

    void ParentStateChanged(BaseNode&, bool) override {
        elapsed = elapsed.value_or(0);
        ResolvedReference()->Setup(delay);
        ResolvedReference()->Show();
    }

    void Tick(float deltaTime) override {
        if (!elapsed)
            return;
        *elapsed += deltaTime;
        ResolvedReference()->SetValue(*elapsed);
        if (*elapsed < delay)
            return;
        // Cleared before the report, so that a parent that reports in response starts a new wait
        // from 0.
        elapsed.reset();
        ResolvedReference()->Hide();
        NotifyExecuted();
    }

    float delay = 0;
    std::optional<float> elapsed;
};

} // namespace

void RegisterProgressBar(Runtime& runtime) {
    runtime.Types().Add<ProgressBarView, DelayWithProgressBar>();
}

} // namespace CodeBase::Gameplay
