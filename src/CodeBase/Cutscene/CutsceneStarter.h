#pragma once

#include "CodeBase/Utility/Localization.h"
#include "Engine/Cinematics/Timeline.h"

namespace CodeBase::Cutscene {

/// Plays a timeline in the current language. Every `Play` leads to one `OnCutsceneEnded`, even if the timeline
/// is stopped while it loads or cannot be played, so that nobody waits for ever.
class CutsceneStarter : public Component {
public:
    static void Describe(Type<CutsceneStarter>& type);

    void Play();
    void Stop();
    bool NeedState() const { return needState; }

    Event<> OnCutsceneStarted;
    Event<CutsceneStarter&> OnCutsceneEnded;

private:
    void OnCreate() override;
    Task<> LoadAndPlay();
    void ReportEnd();

    Ref<TimelinePlayer> director;
    Utility::LocalizedCutscene cutscene;
    DesignerEvent onCutsceneStart;
    DesignerEvent onCutsceneEnded; ///< Raised twice when the cutscene is stopped.
    DesignerEvent onCutsceneSkipped;
    bool needState = false;

    Task<> _loading;
    bool _isLoading = false;
};

} // namespace CodeBase::Cutscene
