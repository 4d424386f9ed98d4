#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Physics/Contacts.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::GameplayFeatures {

/// A tile that knows whether the player is on it, and lights up as it is being solved.
class FloorTile : public Component, public virtual ITriggerListener {
public:
    static void Describe(Type<FloorTile>& type);

    float Progress() const { return _progress; }
    bool IsSolved() const { return _progress >= 1; }
    bool IsPlayerInside() const { return _isPlayerInside; }
    void SetProgress(float progress);
    void ResetTile() { SetProgress(0); }

private:
    void OnCreate() override { ResetTile(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Renderer> targetRenderer;
    Color idleColor{0.5f, 0.5f, 0.5f};
    Color activeColor{0, 1, 0};

    float _progress = 0;
    bool _isPlayerInside = false;
};

/// A puzzle: tiles to be stood on in an order that is drawn once, when it is created.
class FloorTileComponent : public Component {
public:
    static void Describe(Type<FloorTileComponent>& type);

    const RefList<FloorTile>& Tiles() const { return tiles; }
    const RefList<FloorTile>& Sequence() const { return _sequence; }
    float RequiredStandTime() const { return requiredStandTime; }

    void ResetAll();
    void Complete() { OnSequenceCompleted(*this); }

    Event<FloorTileComponent&> OnSequenceCompleted;
    DesignerEvent tileSolvedEvent;
    DesignerEvent wrongTileEvent;

private:
    void OnCreate() override;

    RefList<FloorTile> tiles;
    float requiredStandTime = 2;

    RefList<FloorTile> _sequence;
};

/// Gives a puzzle's order away, over and over, on lamps that stand for its tiles.
class FloorTileHint : public Component {
public:
    static void Describe(Type<FloorTileHint>& type);

private:
    void OnUpdate() override;

    Ref<FloorTileComponent> puzzle;
    RefList<FloorTile> lamps; ///< In the order of the puzzle's `tiles`.
    float interval = 0.9f;

    float _time = 0;
};

} // namespace CodeBase::GameplayFeatures
