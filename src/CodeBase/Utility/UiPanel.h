#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::Utility {

/// The base of every screen panel. It is shown while its object is active.
class UiPanel : public Component {
public:
    static void Describe(Type<UiPanel>& type) {
        type.Base<Component>().Method("Show", &UiPanel::Show).Method("Hide", &UiPanel::Hide);
    }

    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().IsActiveSelf(); }
};

} // namespace CodeBase::Utility
