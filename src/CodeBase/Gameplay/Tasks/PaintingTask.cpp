/*
 * Implements a chore in which the player sprays a surface by holding the interaction input. While
 * a stroke lasts, each update casts a ray from the pointer and passes the texture coordinate of
 * the hit to the brush material. The end of a stroke starts a delayed reading of the render
 * texture, and enough near-white pixels complete the task. An attempt number ties each reading to
 * the run of the task that it was made for.
 */
#include "CodeBase/Gameplay/Tasks/TaskComponent.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"

namespace CodeBase::Gameplay {
namespace {

/// The share of a picture that is near white, judged by every tenth pixel.
float PaintedShare(const Bitmap& bitmap) {
    float samples = 0;
    float painted = 0;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 10, ++samples) {
        const Color color = bitmap.pixels[i].ToColor();
        // All three limits are strict and must be passed together: (0.6, 0.7, 0.8) counts as
        // painted, (0.5, 0.7, 0.8) does not. A picture of 100 pixels gives 10 samples, so 9
        // painted ones make a share of 0.9.
        painted += color.r > 0.5f && color.g > 0.6f && color.b > 0.7f ? 1 : 0;
    }
    return painted / samples;
}

/// Spraying a surface until enough of it is covered, which is judged after each stroke.
class PaintingTask : public TaskComponent {
public:
    static void Describe(Type<PaintingTask>& type) {
        type.Base<TaskComponent>()
            .Field("renderTexture", &PaintingTask::renderTexture)
            .Field("targetRenderer", &PaintingTask::targetRenderer)
            .Field("material", &PaintingTask::material)
            .Field("requiredPercent", &PaintingTask::requiredPercent)
            .Field("brushWidth", &PaintingTask::brushWidth)
            .Field("audioSource", &PaintingTask::audioSource)
            .Field("mask", &PaintingTask::mask)
            .Field("sprayCan", &PaintingTask::sprayCan)
            .Field("startPainting", &PaintingTask::startPainting)
            .Field("endPainting", &PaintingTask::endPainting)
            .Field("sprayCanOffset", &PaintingTask::sprayCanOffset);
    }

    void CompleteTask() override {
        // An early finish can come in the middle of a stroke, when the can is still shown and the
        // sound still plays.
        if (_isDrawing)
            PutCanDown();
        _isActive = false;
        // Makes readings that are still waiting stale, so two quick strokes cannot complete the
        // task twice.
        ++_attempt;
        StopListening();
        EndTask();
    }

private:
    static constexpr float Reach = 5;

    Input::InteractionActions& Actions() const { return _inputSystem->GetPlayerInput().Interaction(); }

    void OnInit() override {
        material->SetFloat(ShaderProperty::BrushWidth, brushWidth);
        // Lies outside the 0 to 1 range of texture coordinates, so the brush starts off the
        // surface until a ray hits it.
        material->SetVector(ShaderProperty::DrawPosition, {-1, -1, 0, 0});
        renderTexture->Initialize();
    }

    void OnTaskStart() override {
        // Repeats the setup so that a later run starts with the brush moved away and the texture
        // initialized again.
        OnInit();
        _view->SetProgress(0);
        _isActive = true;
        // Drops subscriptions left by a start that was never completed; otherwise one press would
        // start a stroke twice.
        StopListening();
        Actions().interactStart.OnPerformed.Subscribe(this, &PaintingTask::StartStroke);
        Actions().interactEnd.OnPerformed.Subscribe(this, &PaintingTask::EndStroke);
    }

    void StopListening() const {
        Actions().interactStart.OnPerformed.Unsubscribe(this);
        Actions().interactEnd.OnPerformed.Unsubscribe(this);
    }

    void StartStroke() {
        sprayCan->SetActive(true);
        audioSource->Play();
        _isDrawing = true;
        startPainting();
    }

    void OnUpdate() override {
        if (!_isActive || !_isDrawing)
            return;
        const Vec2 pointer = _inputSystem->GetPlayerInput().Player().pointer.ReadValue();
        const auto hit = Physics::Raycast(_mainCamera->GetCamera().ScreenPointToRay(pointer), Reach, mask);
        // Only the target's own collider takes paint. On a miss, or behind another object, the can
        // stays at its last place and the texture is not updated.
        if (!hit || &hit->collider->Owner() != &targetRenderer->Owner())
            return;
        sprayCan->SetPosition(hit->point + sprayCanOffset);
        // The position must be set before the update, which is to draw at the new place.
        material->SetVector(ShaderProperty::DrawPosition, Vec4(hit->textureCoord, 0, 0));
        renderTexture->Update();
    }

    void PutCanDown() {
        sprayCan->SetActive(false);
        audioSource->Stop();
        _isDrawing = false;
        endPainting();
    }

    void EndStroke() {
        PutCanDown();
        // The number is passed by value, so the coroutine keeps the one that was current when the
        // stroke ended.
        EstimateCoverage(_attempt);
    }

    Task<> EstimateCoverage(unsigned attempt) {
        co_await EndOfFrame();
        const Bitmap paint = renderTexture->ReadBack();
        co_await Frames(2);
        if (attempt != _attempt) // The task has ended in the meantime.
            co_return;
        const float share = PaintedShare(paint);
        _view->SetProgress(share);
        if (share >= requiredPercent)
            CompleteTask();
    }

    Ref<RenderTexture> renderTexture;
    Ref<Renderer> targetRenderer;
    Ref<Material> material;
    // A fraction despite its name: 0.95 asks for 95 percent of the samples.
    float requiredPercent = 0.95f;
    float brushWidth = 0.05f;
    Ref<AudioSource> audioSource;
    LayerMask mask = Physics::DefaultLayers;
    Ref<SceneObject> sprayCan;
    DesignerEvent startPainting;
    DesignerEvent endPainting;
    Vec3 sprayCanOffset;

    bool _isDrawing = false;
    bool _isActive = false;
    unsigned _attempt = 0;
};

} // namespace

void RegisterPaintingTask(Runtime& runtime) {
    runtime.Types().Add<PaintingTask>();
}

} // namespace CodeBase::Gameplay
