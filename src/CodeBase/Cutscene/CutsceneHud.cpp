#include "CodeBase/Cutscene/CutsceneHud.h"

namespace CodeBase::Cutscene {

void CutsceneHud::Describe(Type<CutsceneHud>& type) {
    type.Base<UiPanel>()
        .Field("text", &CutsceneHud::text)
        .Field("speakerText", &CutsceneHud::speakerText)
        .Field("skipBtn", &CutsceneHud::skipBtn)
        .Field("panel", &CutsceneHud::panel)
        .Field("subtitles", &CutsceneHud::subtitles)
        .Field("hideOnStart", &CutsceneHud::hideOnStart);
}

// An overlay that begins inactive is created when it is first shown, which may be after its first subtitle.
void CutsceneHud::OnCreate() {
    subtitles->SetActive(_hasSubtitle);
    if (hideOnStart && !_hasSubtitle)
        panel->SetActive(false);
    skipBtn->OnClick.Subscribe(this, [this] { OnSkip(); });
}

void CutsceneHud::ShowSkipButton() {
    skipBtn->Owner().SetActive(true);
    panel->SetActive(true);
}

void CutsceneHud::SetSubtitle(const Utility::LocalizedStringWrapper& subtitle,
                              const Utility::LocalizedStringWrapper& speaker) {
    _hasSubtitle = true;
    text->SetWrapper(subtitle);
    if (speakerText) {
        speakerText->Owner().SetActive(static_cast<bool>(speaker));
        speakerText->SetWrapper(speaker);
    }
    panel->SetActive(true);
    subtitles->SetActive(true);
    text->Owner().SetActive(true);
}

void CutsceneHud::Clear() {
    _hasSubtitle = false;
    if (subtitles)
        subtitles->SetActive(false);
}

} // namespace CodeBase::Cutscene
