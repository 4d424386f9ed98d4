#pragma once

#include "Engine/Tasks/Wait.h"

#include <vector>

namespace Engine {

/// Lets the coroutines of one object run one at a time, in the order in which they asked.
class TurnQueue {
public:
    /// A place in the queue, given up however the coroutine that holds it ends.
    class Turn {
    public:
        explicit Turn(TurnQueue& queue) : _turns(queue._turns) { _turns.push_back(this); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { std::erase(_turns, this); }

        Wait Comes(Wait::When when = Wait::When::NowOrLaterFrames) const {
            return Wait(when, [this] { return _turns.front() == this; });
        }

    private:
        std::vector<const Turn*>& _turns;
    };

private:
    std::vector<const Turn*> _turns;
};

} // namespace Engine
