#pragma once

#include "Engine/Scene/DesignerEvent.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

/// A widget that pointers, keys and the gamepad can work. The first graphic on its object shows its state.
class Selectable : public Component, public virtual IPointerPressHandler, public virtual IPointerHoverHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    float Highlight() const;

    /// Enter or the gamepad's south button, while it has the focus.
    virtual void Submit() {}
    /// True if it has used the step itself, so that the focus stays.
    virtual bool Move(Vec2 /*direction*/) { return false; }

    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }

    /// False keeps the focus away, as from a touch control.
    bool navigable = true;
    /// The gamepad's east button submits it; of several, the one shown last.
    bool back = false;

protected:
    void OnEnable() override;
    void OnDisable() override { _hovered = _pressed = false; }
    /// Whether it may act now; if so the player is given the feedback of a press.
    bool Accept();

private:
    bool interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    /// When it last came on the screen, in the order of all widgets'.
    std::uint64_t _shownAt = 0;

    friend class Focus;
};

/// Moves the focus among the widgets of the screen that nothing covers, by arrow keys, pad or stick.
/// It rests while the cursor is locked.
class Focus : public virtual Object {
public:
    Focus();

    const Ref<Selectable>& Current() const { return _current; }
    void Set(const Ref<Selectable>& widget) { _current = widget; }
    /// The focus shows from the first key until the next click.
    bool IsShown() const { return _shown; }

    /// Lets Escape act as the gamepad's east button, where it has no other meaning.
    bool escapeGoesBack = false;
    /// For sounds. A widget that goes back, as a close button does, reports `OnBackPressed` in place of `OnPressed`.
    Event<> OnHovered, OnPressed, OnBackPressed;

private:
    struct Candidate {
        Ref<Selectable> widget;
        Rect area;
        bool takesFocus = false;
    };

    /// The widgets on the screen, the topmost canvas's first.
    static std::vector<Candidate> Candidates();
    static void GoBack(const std::vector<Candidate>& candidates);
    void Update();
    Vec2 ReadStep();
    void Step(const std::vector<Candidate>& candidates, const Rect& from, Vec2 direction);

    Ref<Selectable> _current;
    bool _shown = false;
    Vec2 _heldDirection{0};
    double _repeatAt = 0;
};

} // namespace Engine
