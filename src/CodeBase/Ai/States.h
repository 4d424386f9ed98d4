#pragma once

namespace CodeBase::Ai {

/// What an NPC is about: its graph keeps one in "CurrentState".
enum class State {
    Main,
    Work,
    CheckDecoy,
    Patrol,
    PatrolTogether,
    Pursuit,
    PursuitLost,
    SpottedPlayer,
    CheckHidingPlace,
    CheckNoise,
    CheckAnomaly,
    Stunned,
    Distracted,
};

// For graphs alone; the code writes none of these.
enum class VantorMode { Active, Passive };
enum class VantorActiveStates { Search, Pursuit, AfterPursuit, InvestigateStimulus, InvestigateHidingPlace, Stunned };
enum class VantorPassiveStates { Idle, Working, Distracted };

} // namespace CodeBase::Ai
