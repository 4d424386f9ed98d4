/*
 * Takes a part through a drag, from press to drop, and back home if it is not placed. A press or
 * release only raises an event; the bench decides, and calls StartCrafting, UpdatePosition and
 * EndCrafting in turn. Subclasses say what moves and what a drop means, and Complete marks the
 * part as placed for good.
 */
#include "CodeBase/GameplayFeatures/Crafting/CraftingParts.h"

#include "Engine/Rendering/Effects.h"

namespace CodeBase::GameplayFeatures {

void CraftingPartSocket::Describe(Type<CraftingPartSocket>& type) {
    type.Base<Component>().Field("socketPosition", &CraftingPartSocket::socketPosition);
}

void CraftingPartBase::Describe(Type<CraftingPartBase>& type) {
    type.Base<Component>()
        .Field("socket", &CraftingPartBase::socket)
        .Field("craftDistance", &CraftingPartBase::craftDistance)
        .Field("resetDuration", &CraftingPartBase::resetDuration);
}

void CraftingPartBase::OnCreate() {
    // The home pose that GlideHome returns to, so the part must already stand in its place when it
    // is created.
    _startPosition = Owner().Position();
    _startRotation = Owner().Rotation();
    socket->SetActive(false);
}

// A part still gliding home cannot be grabbed, or the glide and the drag would both move it.
void CraftingPartBase::OnPointerDown(const PointerEvent&) {
    if (!_isActive && !IsReset() && !_isCrafted)
        OnStarted(*this);
}

void CraftingPartBase::OnPointerUp(const PointerEvent&) {
    if (_isActive)
        OnEnded(*this);
}

void CraftingPartBase::StartCrafting() {
    _isActive = true;
    ShowMarkers(true);
}

void CraftingPartBase::UpdatePosition(Vec3 position) {
    if (_isActive)
        MoveTo(position);
}

void CraftingPartBase::EndCrafting() {
    ShowMarkers(false);
    // The flag is cleared before OnDropped runs, so a drop is handled once. A part that snapped
    // into place during the drag is already inactive and is not dropped again.
    if (std::exchange(_isActive, false))
        OnDropped();
}

void CraftingPartBase::CancelCrafting() {
    ShowMarkers(false);
    if (std::exchange(_isActive, false))
        ReturnHome();
}

void CraftingPartBase::Complete() {
    _isActive = false;
    _isCrafted = true;
    ShowMarkers(false);
    OnCrafted(*this);
}

// The distance belongs to the part, not the socket, and the limit itself is outside: at 0.2, a
// point exactly 0.2 away is not near.
bool CraftingPartBase::IsNear(const CraftingPartSocket& place, Vec3 point) const {
    return glm::distance(place.SocketPosition().Position(), point) < craftDistance;
}

// Starts from wherever the part was let go. A duration of zero skips the loop, and with it the
// division, and puts the part home at once.
Task<> CraftingPartBase::GlideHome() {
    const Vec3 position = Owner().Position();
    const Quat rotation = Owner().Rotation();
    for (float time = 0; time < resetDuration;) {
        time += Time::Delta();
        const float t = time / resetDuration;
        Owner().SetPositionAndRotation(Lerp(position, _startPosition, t), Slerp(rotation, _startRotation, t));
        co_await NextFrame();
    }
    Owner().SetPositionAndRotation(_startPosition, _startRotation);
}

void SimpleCraftingPart::MoveTo(Vec3 position) {
    Owner().SetPosition(position);
    TrySnap();
}

void SimpleCraftingPart::OnDropped() {
    if (!TrySnap())
        ReturnHome();
}

// Runs on each move as well as on the drop. Complete ends the drag, so later moves under the same
// press no longer pull the part out of its socket.
bool SimpleCraftingPart::TrySnap() {
    if (!IsNear(*socket, Owner().Position()))
        return false;
    Owner().SetPositionAndRotation(socket->SocketPosition().Position(), socket->SocketPosition().Rotation());
    Complete();
    return true;
}

// The ingredient is counted before it sets off home, and goes home even when that count completes
// the recipe.
void CombineCraftingPart::OnDropped() {
    if (IsNear(*socket, Owner().Position()))
        OnAdded(*this);
    ReturnHome();
}

void WireCraftingPart::Describe(Type<WireCraftingPart>& type) {
    type.Base<CraftingPartBase>()
        .Field("line", &WireCraftingPart::line)
        .Field("wrongSockets", &WireCraftingPart::wrongSockets);
}

void WireCraftingPart::OnCreate() {
    CraftingPartBase::OnCreate();
    // Both ends start on the part, so the line has no length until it is dragged. Point 0 stays
    // there and MoveTo shifts point 1.
    line->SetPositions({Owner().Position(), Owner().Position()});
}

void WireCraftingPart::MoveTo(Vec3 position) {
    line->SetPosition(1, position);
}

// The right socket is tested first, so it wins where a wrong one is also in reach. An end dropped
// at a wrong socket stays there without completing, and the part can be dragged again. Away from
// all sockets the end returns to the part. MoveTo is called directly because UpdatePosition
// ignores a part that is no longer active.
void WireCraftingPart::OnDropped() {
    const Vec3 end = line->GetPosition(1);
    if (IsNear(*socket, end)) {
        MoveTo(socket->SocketPosition().Position());
        Complete();
        return;
    }
    const auto wrong = std::ranges::find_if(wrongSockets, [&](const auto& each) { return IsNear(*each, end); });
    MoveTo((wrong == wrongSockets.end() ? Owner() : (*wrong)->SocketPosition()).Position());
}

void WireCraftingPart::ShowMarkers(bool shown) const {
    socket->SetActive(shown);
    for (const auto& wrong : wrongSockets)
        wrong->SetActive(shown);
}

} // namespace CodeBase::GameplayFeatures
