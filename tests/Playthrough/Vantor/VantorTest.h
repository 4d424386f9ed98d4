#pragma once

#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Ai/States.h"
#include "Support/Bot.h"
#include "Support/GameTest.h"

namespace CodeBase::Testing {

/// The shipped house, with ways to watch Vantor and to set the stage for one encounter with him.
class VantorTest : public GameTest {
public:
    enum Difficulty { Guest, Easy, Normal, Hard };

protected:
    using State = Ai::State;

    void Enter(const std::string& level, int difficultyID);
    /// Starts the house and waits until he is at his desk.
    void EnterHouse(int difficultyID = Normal);

    static Ai::Npc& Vantor() { return Find<Ai::Npc>("Vantor"); }
    static Vec3 HisPosition() { return Vantor().Owner().Position(); }
    static State HisState() { return Vantor().GraphAgent().Value<State>(Ai::Npc::CurrentState); }
    /// The name of the point that he is working at; empty when he is not.
    static std::string HisWork();

    static void PutPlayer(Vec3 position, float yaw = 0);
    /// In the bathroom, where he has no business.
    static void PutPlayerAway() { PutPlayer(Find("DoorBathroom").Position() + Vec3(-2, 0, 0.5f)); }
    void AwaitState(State state, float seconds = 10);
    /// Runs for that long, and says whether he has done nothing but work.
    bool KeepsWorking(float seconds);
    /// Drops a berry on his head, as the shooter's would land.
    static void ShootHim();

    Bot bot;
};

} // namespace CodeBase::Testing
