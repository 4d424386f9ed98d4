/*
 * Checks the order in which a stack of states is entered, left and disposed of. Each state writes
 * a sign and its letter to one shared log: + for entering, - for leaving, ~ for disposal. Requests
 * are queued and carried out on later frames, so a test makes several, lets time pass and compares
 * the whole log.
 */
#include "CodeBase/Gameplay/States/StackStateMachine.h"
#include "Support/EngineTest.h"

namespace CodeBase::Gameplay {
namespace {

using namespace Engine::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The letter is a template argument, so each state is a type of its own, as the machine finds
// states by type.
template <char Name>
struct State : virtual Flow::IState {
    explicit State(std::string& log) : log(log) {}

    void Init(Flow::IStateMachine&) override {}
    Task<> Enter() override {
        // The entry is logged before the delay and the failure, so slow and failing states show up
        // in the log as well.
        log += {'+', Name};
        if (slow)
            co_await Delay(0.5f);
        if (fails)
            throw Error("no way in");
    }
    Task<> Exit() override {
        log += {'-', Name};
        return {};
    }
    void Dispose() override { log += {'~', Name}; }

    std::string& log;
    bool slow = false;
    bool fails = false;
};
using Main = State<'M'>;
using A = State<'A'>;
using B = State<'B'>;

class States : public EngineTest {
protected:
    // Two seconds outlast the slow state's delay. The log is emptied on return, so each check sees
    // only what is new.
    std::string Settle() {
        Run(2);
        return std::exchange(log, {});
    }

    // The order matters: the states hold a reference to the log, and the machine is built from the
    // states.
    std::string log;
    Main main{log};
    A a{log};
    B b{log};
    Owned<StackStateMachine> machine = MakeOwned<StackStateMachine>(RefList<Flow::IState>{main, a, b}, typeid(Main));
};

TEST_F(States, OnlyTheTopOfTheStackIsEntered) {
    machine->Enter<A>();
    EXPECT_EQ(log, "") << "a request waits one frame";
    // Entering A again while it is on top and leaving B before it was entered both do nothing.
    machine->Enter<A>();
    machine->Exit<B>();
    machine->Enter<B>();
    EXPECT_EQ(Settle(), "-M+A-A+B");
    // A is already on the stack below B and moves to the top instead of being added twice: the
    // last exit of A leads straight to M. Leaving B from beneath A first leaves A and then enters
    // it again.
    machine->Enter<A>();
    EXPECT_EQ(Settle(), "-B+A");
    machine->Exit<B>();
    EXPECT_EQ(Settle(), "-A-B+A");
    machine->Exit<A>();
    EXPECT_EQ(Settle(), "-A+M");
}

TEST_F(States, RequestsMadeDuringATransitionKeepTheirOrder) {
    a.slow = true;
    machine->Enter<A>();
    Step(2);
    machine->Enter<B>();
    Step(28);
    EXPECT_TRUE(machine->IsTransitionInProgress());
    // B has not been entered yet. Handled at once, this exit would find nothing to leave; in its
    // turn it comes after B's entry, hence +B-B.
    machine->Exit<B>();
    EXPECT_EQ(Settle(), "-M+A-A+B-B+A");
}

TEST_F(States, RefusalsAndFailuresLeaveTheMachineServing) {
    // A stays on the stack although its entry throws, so it can be left normally. The two requests
    // about the main state are refused with an error each, while an unregistered type throws at
    // the call itself.
    a.fails = true;
    machine->Enter<A>();
    machine->Enter<Main>();
    machine->Exit<Main>();
    machine->Exit<A>();
    EXPECT_EQ(Settle(), "-M+A-A+M");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("no way in"), HasSubstr("MainState cannot be re-entered explicitly"),
                            HasSubstr("Cannot exit MainState")));
    EXPECT_THAT(FailureOf([&] { machine->Enter<State<'X'>>(); }), HasSubstr("is not registered"));
}

TEST_F(States, AnInactiveOrDisposedMachineDropsRequests) {
    machine->Enter<A>();
    // The request made before the pause is still carried out; the one made during it is dropped,
    // not postponed.
    machine->SetActive(false);
    machine->Enter<B>();
    machine->SetActive(true);
    EXPECT_EQ(Settle(), "-M+A");
    machine->Enter<B>();
    machine->Dispose();
    // A second disposal must not dispose of the states again, and B's waiting entry is dropped.
    machine->Dispose();
    machine->Exit<A>();
    EXPECT_EQ(Settle(), "~M~A~B");
}

} // namespace
} // namespace CodeBase::Gameplay
