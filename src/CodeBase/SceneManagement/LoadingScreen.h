#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/UI/Canvas.h"

namespace CodeBase::SceneManagement {

/// The full-screen panel behind which scenes change. It fades in unscaled time, so also while the game is paused.
class LoadingScreen : public Component {
public:
    static void Describe(Type<LoadingScreen>& type);

    Task<> ShowAsync();
    Task<> HideAsync();

    float Duration() const { return duration; }
    float Alpha() const { return canvasGroup->Alpha(); }

private:
    void OnCreate() override { KeepAcrossScenes(Owner()); }
    void OnDisable() override;
    void SetAlpha(float alpha);
    /// False when a later fade has taken over.
    Task<bool> Fade(float start, float end);

    Ref<CanvasGroup> canvasGroup;
    float duration = 0;

    unsigned _fadeCount = 0;
};

} // namespace CodeBase::SceneManagement
