#pragma once

namespace CodeBase::Flow {

/// The timer of a waiting node.
class Countdown {
public:
    /// One that is running goes on unchanged.
    void Start() { _isRunning = true; }
    bool IsRunning() const { return _isRunning; }

    /// Advances it; true in the tick in which it runs out.
    bool Ends(float deltaTime, float duration) {
        if (!_isRunning)
            return false;
        _time += deltaTime;
        if (_time < duration)
            return false;
        *this = {};
        return true;
    }

private:
    float _time = 0;
    bool _isRunning = false;
};

} // namespace CodeBase::Flow
