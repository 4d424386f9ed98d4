#pragma once

#include "CodeBase/Ai/NpcPhrasesCollection.h"
#include "CodeBase/Flow/ComponentsRegistry.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::Ai {

class Npc;

/// A place where an NPC works for a while, with a clip and some lines.
class NpcPoint : public Flow::AutoRegisterBehaviour {
public:
    static constexpr float EndWorkDelay = 0.2f;

    static void Describe(Type<NpcPoint>& type);

    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }
    void StartWork() const { onStartWork(); }
    /// Raises `onEndWork` a moment later; once, however often it is called until then.
    void EndWork();

    SceneObject& InteractionPoint() const { return interactionPoint ? *interactionPoint : Owner(); }
    const Ref<AnimationClip>& InteractionClip() const { return interactionClip; }
    Vec2 Duration() const { return duration; }
    Vec3 NpcOffsetPosition() const { return offsetPosition; }
    Vec3 NpcOffsetRotation() const { return offsetRotation; }
    /// Lines at random, none soon again; null when there are none.
    const Phrase* PickStartWorkPhrase() const { return _startWorkBag.Draw(startWorkPhrases); }
    const Phrase* PickWorkPhrase() const { return _workBag.Draw(workPhrases); }
    Vec2 WorkPhrasesDelay() const { return workPhrasesDelay; }

private:
    Task<> RaiseEndOfWork();

    Ref<SceneObject> interactionPoint;
    Ref<AnimationClip> interactionClip;
    Vec2 duration;       ///< The least and the most seconds, as is `workPhrasesDelay`.
    Vec3 offsetPosition; ///< From the interaction point to where the NPC works, along the world's axes.
    Vec3 offsetRotation;
    Phrases startWorkPhrases;
    Phrases workPhrases;
    Vec2 workPhrasesDelay;
    DesignerEvent onStartWork;
    DesignerEvent onEndWork;
    bool isActive = true;

    Task<> _ending;
    mutable Utility::ShuffleBag _startWorkBag;
    mutable Utility::ShuffleBag _workBag;
};

/// Ends the work at the point that a variable holds, if it holds one, and empties the variable.
void EndWorkPoint(Ref<NpcPoint>& variable);

/// An NPC's work: it alternates between the main point and one of the others.
class NpcPointsList : public Component {
public:
    static void Describe(Type<NpcPointsList>& type);

    const Ref<NpcPoint>& MainPoint() const { return mainPoint; }
    const RefList<NpcPoint>& NpcPoints() const { return npcPoints; }

private:
    Ref<NpcPoint> mainPoint;
    RefList<NpcPoint> npcPoints;
};

/// Work that an NPC can be called away to.
class NpcDistraction : public NpcPoint {
public:
    static void Describe(Type<NpcDistraction>& type);

    void Distract();
    bool IsDistracts() const { return _isDistracts; }

private:
    Ref<Npc> npc;

    bool _isDistracts = false;
};

} // namespace CodeBase::Ai
