/*
 * Graph nodes that say a line through the message system, and the registration of the module's
 * types. Each node calls ShowMessage and drops the task it returns, so the graph neither waits for
 * the clip to load nor learns the line's length.
 */
#include "CodeBase/Flow/Graph/Nodes.h"
#include "CodeBase/Messages/LipSyncAnimator.h"
#include "CodeBase/Messages/MessageSystem.h"

namespace CodeBase::Messages {
namespace {

using namespace Flow;

/// The graph goes on at once, while the line is still being said.
struct NpcMessage : ActionNode, ExposedReferenceNode<LipSyncComponent>, ServiceNode<MessageSystem> {
    static void Describe(Type<NpcMessage>& type) {
        type.Base<ExposedReferenceNode>().Field("phrase", &NpcMessage::phrase);
    }

    // With a null speaker the system gives 0 before it shows or loads anything.
    void Run() override { Service().ShowMessage(phrase, ResolvedReference()); }

    Utility::Phrase phrase;
};

struct PlayerMessage : ActionNode, ServiceNode<MessageSystem> {
    static void Describe(Type<PlayerMessage>& type) {
        type.Base<BaseNode>().Field("phrase", &PlayerMessage::phrase).Field("clip", &PlayerMessage::clip);
    }

    // This overload carries no speaker, so the toast has no heading and no delayed line is
    // cancelled.
    void Run() override { Service().ShowMessage(phrase, clip, Service().PlayerSource()); }

    Utility::LocalizedStringWrapper phrase;
    Utility::LocalizedAudioClipWrapper clip;
};

} // namespace

void RegisterMessages(Runtime& runtime) {
    runtime.Types().Add<LipSyncComponent, NpcMessage, PlayerMessage>();
    runtime.Types().Add<LipSyncAnimator, LipSyncAnimator2D, LipSyncAnimator3D>();
}

} // namespace CodeBase::Messages
