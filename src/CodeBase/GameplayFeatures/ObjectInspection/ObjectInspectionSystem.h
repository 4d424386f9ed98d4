/*
 * Keeps what an inspection needs between calls: the component has its way home and the glide under
 * way, the system has the held object and the camera. An empty _currentComponent means that a new
 * object may be taken.
 */
#pragma once

#include "CodeBase/Flow/Graph/IGraphContext.h"
#include "CodeBase/Flow/LifeCycle.h"
#include "CodeBase/Input/Listeners.h"
#include "CodeBase/Player/PlayerInterfaces.h"
#include "CodeBase/ResourceManagement/PanelOwner.h"
#include "Engine/Physics/Collider.h"

namespace CodeBase::GameplayFeatures {

/// An object that can be picked up, turned about and put back.
class ObjectInspectionComponent : public Component {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    static void Describe(Type<ObjectInspectionComponent>& type);

    /// Both are relative to the camera.
    Vec3 InspectionPosition() const { return inspectionPosition; }
    Quat InspectionStartRotation() const { return inspectionStartRotation; }

    /// Glides from its place to `held`.
    void StartInspection(Pose held);
    /// Glides back.
    void StopInspecting();

private:
    Task<> Glide(Pose to);

    Ref<Collider> col;
    Vec3 inspectionPosition;
    Quat inspectionStartRotation;

    // Where the object goes back to. It is taken at pick-up, but left alone while a glide is still
    // running, since the object is then between places.
    Pose _home;
    // The one movement under way; it is cancelled before a new one takes its place.
    Task<> _glide;
};

class ObjectInspectionView : public Utility::UiPanel {};

class ObjectInspectionSystem : public Input::LookActionsListener,
                               public ResourceManagement::PanelOwner<ObjectInspectionView>,
                               public Flow::Constructed,
                               public virtual Flow::ITick,
                               public virtual Flow::IGraphContext,
                               public virtual Flow::IFlowSystem {
public:
    /// Degrees a second for each unit of look input.
    static constexpr float RotationSpeed = 5;

    ObjectInspectionSystem(Utility::IPlatformDetector& platform, Input::IMobileDeadZone& deadZone,
                           Player::IMainCamera& camera)
        : LookActionsListener(platform, deadZone), PanelOwner("ObjectInspectionView"), _camera(camera) {}

    // Must run before the first InspectObject, which reads _cameraTransform.
    void Construct() override;
    void Tick(float deltaTime) override { _deltaTime = deltaTime; }

    /// Ignored while another object is held.
    void InspectObject(ObjectInspectionComponent& component);
    void EndInspection();

private:
    using LookActionsListener::OnLook;
    void OnLook(Vec2 delta) override;

    Player::IMainCamera& _camera;
    Ref<SceneObject> _cameraTransform;
    Ref<ObjectInspectionComponent> _currentComponent;
    // OnLook is not given a frame time, so the last one from Tick is kept for it; at 0, before the
    // first Tick, input turns nothing.
    float _deltaTime = 0;
};

void RegisterObjectInspection(Runtime& runtime);

} // namespace CodeBase::GameplayFeatures
