#pragma once

#include "CodeBase/Ai/Points/NpcPoint.h"
#include "CodeBase/Ai/Senses/PlayerDetectionHandler.h"
#include "CodeBase/Interactive/DualStateInteractor.h"

namespace CodeBase::Ai {

/// Something amiss that an NPC goes to examine once it has seen it. Seeing the player explains every anomaly.
class Anomaly : public NpcPoint {
public:
    static void Describe(Type<Anomaly>& type);

    void Init(PlayerDetectionHandler& detectionHandler);
};

/// A door that the player has left open.
class DoorAnomaly : public Anomaly {
public:
    static void Describe(Type<DoorAnomaly>& type);

private:
    void OnCreate() override;

    Ref<Interactive::DualStateInteractor> dualStateInteractor;
};

/// A lid that the player has left open: the sight of it alarms an NPC.
class AnomalySource : public Component {
public:
    static void Describe(Type<AnomalySource>& type);

    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }
    SceneObject& InspectionTransform() const { return inspectionTransform ? *inspectionTransform : Owner(); }
    /// A line at random, none soon again; null when there are none.
    const Phrase* PickEnemyPhrase() const { return _enemyBag.Draw(enemyPhrases); }

private:
    void OnCreate() override;

    Ref<SceneObject> inspectionTransform;
    Phrases enemyPhrases;
    bool isActive = false;
    Ref<Interactive::DualStateInteractor> interactor;
    mutable Utility::ShuffleBag _enemyBag;
};

} // namespace CodeBase::Ai
