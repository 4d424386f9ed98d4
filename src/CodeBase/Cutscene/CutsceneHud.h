#pragma once

#include "CodeBase/Utility/LocalizedWidgets.h"
#include "CodeBase/Utility/UiPanel.h"

namespace CodeBase::Cutscene {

/// The subtitles and the skip button.
class CutsceneHud : public Utility::UiPanel {
public:
    static void Describe(Type<CutsceneHud>& type);

    void ShowSkipButton();
    /// The line is headed by the name of whoever says it, as the messages in play are; by none if it is empty.
    void SetSubtitle(const Utility::LocalizedStringWrapper& subtitle,
                     const Utility::LocalizedStringWrapper& speaker = {});
    void Clear();

    Event<> OnSkip;

private:
    void OnCreate() override;

    Ref<Utility::LocalizedText> text;
    Ref<Utility::LocalizedText> speakerText;
    Ref<Button> skipBtn;
    Ref<SceneObject> panel;
    Ref<SceneObject> subtitles;
    bool hideOnStart = false;

    bool _hasSubtitle = false;
};

} // namespace CodeBase::Cutscene
