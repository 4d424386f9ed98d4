#include "CodeBase/Flow/Graph/Nodes.h"

#include "CodeBase/Ai/Npc.h"
#include "CodeBase/Ai/Points/NpcDecoy.h"
#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Ai/Register.h"
#include "CodeBase/Ai/Senses/PlayerDetectionHandler.h"
#include "CodeBase/Ai/States.h"
#include "CodeBase/Utility/LocalizedWidgets.h"

// The nodes through which a level's script hears of its NPCs and steers them, and the sign that one is after the
// player.

namespace CodeBase::Ai {
namespace {

struct OnPlayerDetected : Flow::EntryNode, Flow::ServiceNode<PlayerDetectionHandler> {
    void OnContext() override { ReportOn(Service().OnPlayerDetected); }
};

/// Reports each step of the player's that an NPC hears and goes after without having seen them.
struct OnPlayerHeard : Flow::EntryNode, Flow::ServiceNode<PlayerDetectionHandler> {
    void OnContext() override { ReportOn(Service().OnPlayerHeard); }
};

struct InvokeDecoy : Flow::ActionNode, Flow::ExposedReferenceNode<NpcDecoy> {
    void Run() override { ResolvedReference()->DrawAttention(); }
};

struct SetActiveNpcPoint : Flow::ActionNode, Flow::ExposedReferenceNode<NpcPoint> {
    static void Describe(Type<SetActiveNpcPoint>& type) {
        type.Base<ExposedReferenceNode>().Field("active", &SetActiveNpcPoint::active);
    }

    void Run() override { ResolvedReference()->SetActive(active); }

    bool active = false;
};

/// Put on the sign that the level shows when an NPC sees or hears the player: it puts the sign away once the chase
/// is over, however it ended, and at once when the player is caught. Shown for a fixed time, it went while he still
/// ran after them, and the player thought that they had lost him. While he makes for where he saw them last, its
/// label may say so in place of its own words: "He sees you!" over a player hidden in a closet read as a lie.
class ChaseSign : public Component {
public:
    static void Describe(Type<ChaseSign>& type) {
        type.Base<Component>()
            .Field("npc", &ChaseSign::npc)
            .Field("label", &ChaseSign::label)
            .Field("lostText", &ChaseSign::lostText);
    }

private:
    /// Long enough to be read, and for the NPC's graph to have taken up the chase.
    static constexpr double ShownAtLeast = 2.5;

    void OnEnable() override {
        _shownAt = Time::Now();
        ShowLost(false);
    }

    void OnLateUpdate() override {
        if (!npc)
            return;
        const State state = npc->GraphAgent().Value<State>(Npc::CurrentState);
        // A heard step is a double take at the noise before he runs. Having lost sight of the player he still makes
        // for where he saw them last, and may walk into them there.
        const bool chasing = state == State::CheckNoise || state == State::SpottedPlayer || state == State::Pursuit ||
                             state == State::PursuitLost;
        if (npc->Detector().IsPlayerCaught() || (!chasing && Time::Now() - _shownAt >= ShownAtLeast))
            Owner().SetActive(false);
        else
            ShowLost(state == State::PursuitLost);
    }

    void ShowLost(bool lost) {
        if (!label || !lostText || lost == _showsLost)
            return;
        // The label's own words are kept while the other words stand in for them.
        if (lost)
            _text = label->Wrapper();
        _showsLost = lost;
        label->SetWrapper(lost ? lostText : _text);
    }

    Ref<Npc> npc;
    Ref<Utility::LocalizedText> label; ///< None where the sign's words never change.
    Utility::LocalizedStringWrapper lostText;
    Utility::LocalizedStringWrapper _text;
    double _shownAt = 0;
    bool _showsLost = false;
};

} // namespace

void RegisterNpcNodes(Runtime& runtime) {
    runtime.Types().Add<OnPlayerDetected, OnPlayerHeard, InvokeDecoy, SetActiveNpcPoint, ChaseSign>();
}

} // namespace CodeBase::Ai
