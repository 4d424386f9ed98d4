#include "CodeBase/SceneManagement/LoadingScreen.h"

#include "Engine/Rendering/RenderWorld.h"

namespace CodeBase::SceneManagement {

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Base<Component>()
        .Field("canvasGroup", &LoadingScreen::canvasGroup)
        .Field("duration", &LoadingScreen::duration);
}

Task<> LoadingScreen::ShowAsync() {
    // A screen that is up already stays opaque, so that a half-loaded scene never shows through.
    const float start = Owner().IsActiveSelf() ? Alpha() : 0;
    Owner().SetActive(true);
    co_await Fade(start, 1);
}

Task<> LoadingScreen::HideAsync() {
    if (co_await Fade(1, 0))
        Owner().SetActive(false);
}

Task<bool> LoadingScreen::Fade(float start, float end) {
    const unsigned fade = ++_fadeCount;
    for (float time = 0; time < duration;) {
        co_await NextFrame();
        if (fade != _fadeCount)
            co_return false;
        time += Time::UnscaledDelta();
        SetAlpha(Lerp(start, end, time / duration));
    }
    SetAlpha(end);
    co_return true;
}

void LoadingScreen::OnDisable() {
    Subsystem<RenderWorld>().screenCovered = false;
}

void LoadingScreen::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
    // Opaque, it hides the scene, which need not be drawn meanwhile.
    Subsystem<RenderWorld>().screenCovered = alpha >= 1;
}

} // namespace CodeBase::SceneManagement
