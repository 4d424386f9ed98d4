#pragma once

#include "CodeBase/Utility/PlatformDetector.h"

namespace CodeBase::Input {

/// The system cursor, which phones do not have.
class ICursorProvider : public virtual Interface {
public:
    virtual void ShowCursor() = 0;
    /// Also holds it at the centre of the window.
    virtual void HideCursor() = 0;
    /// Freezes the cursor as it is: while this is set, showing and hiding do nothing.
    virtual void LockCursor(bool locked) = 0;
};

class CursorProvider : public virtual ICursorProvider {
public:
    explicit CursorProvider(Utility::IPlatformDetector& platform) : _platform(platform) { SetFree(true); }

    void ShowCursor() override { SetFree(true); }
    void HideCursor() override { SetFree(false); }
    void LockCursor(bool locked) override { _locked = locked; }

private:
    void SetFree(bool free) const {
        if (_platform.IsMobile() || _locked)
            return;
        Cursor::SetVisible(free);
        Cursor::SetLocked(!free);
    }

    Utility::IPlatformDetector& _platform;
    bool _locked = false;
};

} // namespace CodeBase::Input
