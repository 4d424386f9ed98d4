/*
 * Picks one point of view in each Cameras phase and puts it on the output cameras. Virtual cameras
 * and brains list themselves in the shared CameraStage while they are enabled. The stage takes a
 * shot's camera first and otherwise goes by priority, then asks the chosen one for its state,
 * which places its object before clearance and noise are applied. That one state goes to each
 * listed brain, which blends towards it from what it last showed and writes the result to its own
 * object.
 */
#include "Engine/Cinematics/VirtualCamera.h"

#include "Engine/Cinematics/CameraStage.h"
#include "Engine/Cinematics/Spline.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Base<Component>()
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("blendTime", &VirtualCamera::blendTime)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Method("SetPriority", &VirtualCamera::SetPriority);
}

void VirtualCamera::OnEnable() {
    Subsystem<CameraStage>().cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Subsystem<CameraStage>().cameras, Ref<VirtualCamera>(this));
}

CameraState VirtualCamera::UpdateState() {
    SceneObject& object = Owner();
    // Later steps win: an enabled dolly moves the object after following has placed it, and
    // looking at a target turns it last, from its final position.
    if (follow)
        object.SetPositionAndRotation(follow->Position() + follow->TransformDirection(followOffset),
                                      follow->Rotation());
    if (const Ref<SplineDolly> dolly = object.GetComponent<SplineDolly>(); dolly && dolly->IsEnabled())
        dolly->MoveObject();
    // With a zero offset the camera stands on the object it follows, so looking at that same
    // object would have no direction.
    if (lookAt && (lookAt != follow || followOffset != Vec3(0)))
        object.LookAt(lookAt->Position());

    // From here on only the returned state changes, not the object, so pull-in and sway do not
    // pile up from frame to frame.
    CameraState state{object.Position(), object.Rotation(), fieldOfView};
    if (const Ref<CameraClearance> clearance = object.GetComponent<CameraClearance>();
        clearance && clearance->IsEnabled()) {
        state.position = clearance->Clear(state.position);
        if (lookAt)
            state.rotation = LookRotation(lookAt->Position() - state.position);
    }
    if (const Ref<NoiseChannel> noise = object.GetComponent<NoiseChannel>(); noise && noise->IsEnabled())
        state.position += state.rotation * noise->PositionCorrection();
    return state;
}

void CameraClearance::Describe(Type<CameraClearance>& type) {
    type.Base<Component>()
        .Field("pivot", &CameraClearance::pivot)
        .Field("radius", &CameraClearance::radius)
        .Field("easeOutTime", &CameraClearance::easeOutTime)
        .Check([](const CameraClearance& clearance) {
            // The comparisons are negated so that NaN fails too.
            if (!(clearance.radius > 0) || !(clearance.easeOutTime >= 0))
                throw Error("A camera's clearance needs a radius above zero and an easing time of zero or more");
        });
}

Vec3 CameraClearance::Clear(Vec3 wanted) {
    if (!pivot)
        return wanted;
    const Vec3 from = pivot->Position();
    const float length = glm::distance(from, wanted);
    // Guards the cast's direction and the division by length at the end.
    if (length < 1e-4f)
        return wanted;
    const Ref<Rigidbody> own = pivot->GetComponentInParent<Rigidbody>();
    float clear = length;
    for (const RaycastHit& hit : Physics::SphereCastAll({from, wanted - from}, radius, length,
                                                        Physics::CollidingLayers(pivot->GetLayer()), Triggers::Ignore))
        if (!own || hit.collider->AttachedRigidbody() != own) {
            clear = hit.distance;
            break;
        }
    // In at once, or it would see through the wall for a while; out again gently, or it would jump.
    const float back = easeOutTime > 0 ? 1 - std::exp(-Time::Delta() / easeOutTime) : 1;
    // The minimum makes pulling in immediate and eases only the way out. With an easing time of
    // 0.3 and a frame of 0.03 s, back is about 0.095, so a distance of 1 with 3 clear becomes
    // about 1.19. After enabling there is no earlier distance, and the clear one is taken whole.
    _distance = std::min(clear, _distance ? Lerp(*_distance, clear, back) : clear);
    return Lerp(from, wanted, *_distance / length);
}

void NoiseChannel::Describe(Type<NoiseChannel>& type) {
    type.Base<Component>()
        .Field("amplitude", &NoiseChannel::amplitude)
        .Field("frequency", &NoiseChannel::frequency)
        .Field("amplitudeGain", &NoiseChannel::amplitudeGain)
        .Field("frequencyGain", &NoiseChannel::frequencyGain);
}

void NoiseChannel::OnLateUpdate() {
    // The gain is eased, or the view would jump when a walk stops in mid-swing.
    constexpr float GainPerSecond = 12;
    _gain = MoveTowards(_gain, amplitudeGain, GainPerSecond * Time::Delta());
    // The phase is accumulated, not computed from total time, so a new frequency gain changes the
    // speed of the swing without a jump.
    _phase = glm::fract(_phase + frequency * frequencyGain * Time::Delta());
    _offset = amplitude * glm::sin(_phase * 2.0f * Pi) * _gain;
}

void CameraBrain::OnEnable() {
    Subsystem<CameraStage>().brains.emplace_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Subsystem<CameraStage>().brains, Ref<CameraBrain>(this));
    _hasShown = false;
}

bool CameraBrain::IsMainViewBlending() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraBrain> brain = camera ? camera->Owner().GetComponent<CameraBrain>() : nullptr;
    return brain && brain->IsBlending();
}

void CameraBrain::Show(VirtualCamera& camera, const CameraState& state, std::optional<float> blendTime) {
    if (_live.Get() != &camera) {
        // A camera that is gone went with its level, and there is nothing to glide away from.
        _blendTime = _hasShown && _live ? blendTime.value_or(std::min(_live->BlendTime(), camera.BlendTime())) : 0;
        _blendElapsed = 0;
        // This may itself be a view in mid-blend, so an interrupted blend carries on from what is
        // on screen.
        _blendFrom = _shown;
        _live = camera;
    }
    _blendElapsed += Time::Delta();
    _hasShown = true;
    _shown = state;
    if (IsBlending()) {
        const float part = glm::smoothstep(0.0f, _blendTime, _blendElapsed);
        _shown = {Lerp(_blendFrom.position, state.position, part), Slerp(_blendFrom.rotation, state.rotation, part),
                  Lerp(_blendFrom.fieldOfView, state.fieldOfView, part)};
    }
    Owner().SetPositionAndRotation(_shown.position, _shown.rotation);
    if (const Ref<Camera> output = Owner().GetComponent<Camera>())
        output->SetFieldOfView(_shown.fieldOfView);
}

CameraStage::CameraStage() {
    Runtime::Current().On(Phase::Cameras).Subscribe(this, [this] { Guarded(this, [this] { Update(); }); });
}

void CameraStage::Update() {
    Ref<VirtualCamera> live = shot.camera;
    const std::optional<float> blendTime = live ? shot.blendTime : _blendOut;
    // Keeps a shot's blend time for the first update after the shot ends, so that the way out uses
    // it too; the update after that clears it, and brains fall back on the cameras' own times.
    _blendOut = live ? blendTime : std::nullopt;
    // Equal priorities go to the later entry, which was enabled last: 10, 20, 20 gives the third.
    if (!live)
        for (const Ref<VirtualCamera>& camera : cameras)
            if (!live || camera->Priority() >= live->Priority())
                live = camera;
    if (!live)
        return;
    // Called once, outside the loop, because it moves the object and advances the clearance's
    // easing.
    const CameraState state = live->UpdateState();
    for (const Ref<CameraBrain>& brain : brains)
        brain->Show(*live, state, blendTime);
}

} // namespace Engine
