#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/Audio/AudioSource.h"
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
    /// Blinks in `wrongColor` for a while, over whatever it shows.
    void ShowWrong(float seconds);
    float WrongLeft() const { return _wrongLeft; }

private:
    void OnCreate() override { ResetTile(); }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Paint();

    Ref<Renderer> targetRenderer;
    Color idleColor{0.5f, 0.5f, 0.5f};
    Color activeColor{0, 1, 0};
    Color wrongColor{1, 0, 0};

    float _progress = 0;
    float _wrongLeft = 0;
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
    /// Tells that the player stepped on a tile out of its turn.
    void ShowWrong(FloorTile& tile);

    Event<FloorTileComponent&> OnSequenceCompleted;
    DesignerEvent tileSolvedEvent;
    DesignerEvent wrongTileEvent;

private:
    void OnCreate() override;
    void OnUpdate() override;

    RefList<FloorTile> tiles;
    float requiredStandTime = 2;
    Ref<AudioSource> fillTone;  ///< Loops while a tile fills, rising with it; none for silence.
    float wrongShownFor = 1.5f; ///< Seconds that a wrong tile blinks.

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
