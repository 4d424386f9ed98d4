#pragma once

#include "CodeBase/Utility/Common.h"
#include "Engine/UI/Pointer.h"

namespace Engine {
class LineRenderer;
}

namespace CodeBase::GameplayFeatures {

/// Where a part belongs. The object that gives the pose is the socket's marker too.
class CraftingPartSocket : public Component {
public:
    static void Describe(Type<CraftingPartSocket>& type);

    SceneObject& SocketPosition() const { return *socketPosition; }
    void SetActive(bool active) const { socketPosition->SetActive(active); }

private:
    Ref<SceneObject> socketPosition;
};

/// Something on a bench that is dragged by its collider.
class CraftingPartBase : public Component, public virtual IPointerPressHandler {
public:
    static void Describe(Type<CraftingPartBase>& type);

    Event<CraftingPartBase&> OnStarted;
    Event<CraftingPartBase&> OnEnded;
    Event<CraftingPartBase&> OnCrafted;

    /// Being dragged.
    bool IsActive() const { return _isActive; }
    /// On its way home.
    bool IsReset() const { return !_return.IsDone(); }
    bool IsCrafted() const { return _isCrafted; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void StartCrafting();
    void UpdatePosition(Vec3 position);
    /// Drops the part where it is.
    void EndCrafting();
    /// Puts it back, with no effect.
    void CancelCrafting();
    void Complete();

protected:
    void OnCreate() override;
    virtual void MoveTo(Vec3 position) { Owner().SetPosition(position); }
    virtual void OnDropped() = 0;
    virtual void ShowMarkers(bool shown) const { socket->SetActive(shown); }
    virtual void ReturnHome() { _return = StartRoutine(GlideHome()); }

    bool IsNear(const CraftingPartSocket& place, Vec3 point) const;

    Ref<CraftingPartSocket> socket;

private:
    Task<> GlideHome();

    float craftDistance = 0.2f;
    float resetDuration = 0.3f;

    Vec3 _startPosition;
    Quat _startRotation;
    Task<> _return;
    bool _isActive = false;
    bool _isCrafted = false;
};

/// Snaps into its socket as soon as it comes near.
class SimpleCraftingPart : public CraftingPartBase {
    void MoveTo(Vec3 position) override;
    void OnDropped() override;
    bool TrySnap();
};

/// An ingredient: dropped at its socket it is added to the mix, and it always goes back to its place.
class CombineCraftingPart : public CraftingPartBase {
public:
    Event<CombineCraftingPart&> OnAdded;

private:
    void OnDropped() override;
};

/// Stays where it is, while the free end of the line on its object is dragged to one of several sockets.
class WireCraftingPart : public CraftingPartBase {
public:
    static void Describe(Type<WireCraftingPart>& type);

private:
    void OnCreate() override;
    void MoveTo(Vec3 position) override;
    void OnDropped() override;
    void ShowMarkers(bool shown) const override;
    void ReturnHome() override { MoveTo(Owner().Position()); }

    Ref<LineRenderer> line;
    RefList<CraftingPartSocket> wrongSockets;
};

} // namespace CodeBase::GameplayFeatures
