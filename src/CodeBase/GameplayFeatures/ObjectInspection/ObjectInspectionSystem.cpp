/*
 * Picks up one object at a time, lets the player turn it before the camera, and puts it back.
 * InspectObject works out the held pose and the component's Glide coroutine moves the object
 * there; EndInspection sends it home the same way. Construct has to run first, as it fetches the
 * camera's object.
 */
#include "CodeBase/GameplayFeatures/ObjectInspection/ObjectInspectionSystem.h"

#include "CodeBase/Flow/Graph/Nodes.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::GameplayFeatures {
namespace {

using namespace Flow;

struct StartInspectObject : ActionNode,
                            ExposedReferenceNode<ObjectInspectionComponent>,
                            ServiceNode<ObjectInspectionSystem> {
    void Run() override { Service().InspectObject(*ResolvedReference()); }
};

struct EndInspectObject : ActionNode, ServiceNode<ObjectInspectionSystem> {
    void Run() override { Service().EndInspection(); }
};

} // namespace

void ObjectInspectionComponent::Describe(Type<ObjectInspectionComponent>& type) {
    type.Base<Component>()
        .Field("col", &ObjectInspectionComponent::col)
        .Field("inspectionPosition", &ObjectInspectionComponent::inspectionPosition)
        .Field("inspectionStartRotation", &ObjectInspectionComponent::inspectionStartRotation);
}

void ObjectInspectionComponent::StartInspection(Pose held) {
    // The collider is off while the object is held and back on as soon as the return starts, not
    // when it ends.
    col->SetEnabled(false);
    // Picked up again on its way back, it still belongs where it was going.
    if (_glide.IsDone())
        _home = {Owner().Position(), Owner().Rotation()};
    // Two glides would both set the pose every frame, so the old one has to stop first.
    _glide.Cancel();
    _glide = Glide(held);
}

void ObjectInspectionComponent::StopInspecting() {
    _glide.Cancel();
    _glide = Glide(_home);
    col->SetEnabled(true);
}

Task<> ObjectInspectionComponent::Glide(Pose to) {
    constexpr float Duration = 0.4f;
    const Pose from{Owner().Position(), Owner().Rotation()};
    for (float elapsed = 0; elapsed < Duration;) {
        elapsed += Time::Delta();
        Owner().SetPositionAndRotation(Lerp(from.position, to.position, elapsed / Duration),
                                       Slerp(from.rotation, to.rotation, elapsed / Duration));
        co_await NextFrame();
    }
    // The last step may overshoot, say 0.45 s for a ratio of 1.125, so the exact pose is set at
    // the end.
    Owner().SetPositionAndRotation(to.position, to.rotation);
}

void ObjectInspectionSystem::Construct() {
    _cameraTransform = _camera.GetCamera().Owner();
}

void ObjectInspectionSystem::InspectObject(ObjectInspectionComponent& component) {
    if (_currentComponent)
        return;
    View().Show();
    _currentComponent = component;
    // The pose is taken once, from where the camera is now: an unturned camera at (0, 2, 0) and an
    // offset of (0, 0, 1) give (0, 2, 1).
    component.StartInspection(
        {_cameraTransform->Position() + _cameraTransform->TransformDirection(component.InspectionPosition()),
         _cameraTransform->Rotation() * component.InspectionStartRotation()});
}

void ObjectInspectionSystem::EndInspection() {
    // Cleared in the same step as it is read, so a second call does nothing.
    if (const auto component = std::exchange(_currentComponent, nullptr)) {
        View().Hide();
        component->StopInspecting();
    }
}

void ObjectInspectionSystem::OnLook(Vec2 delta) {
    if (!_currentComponent || !HasPointer())
        return;
    // Look input of 10 in a 0.02 s frame gives 10 * 0.02 * 5 = 1 degree.
    const Vec2 degrees = delta * _deltaTime * RotationSpeed;
    SceneObject& object = _currentComponent->Owner();
    // The turns are multiplied on the left, so they go about the camera's axes and not the
    // object's own. Normalizing keeps rounding errors from building up over many small turns.
    object.SetRotation(glm::normalize(AngleAxis(degrees.y, _cameraTransform->Right()) *
                                      AngleAxis(-degrees.x, _cameraTransform->Up()) * object.Rotation()));
}

void RegisterObjectInspection(Runtime& runtime) {
    runtime.Types().Add<ObjectInspectionComponent, ObjectInspectionView, StartInspectObject, EndInspectObject>();
}

} // namespace CodeBase::GameplayFeatures
