/*
 * Builds the triangles for lines, sprites, blob shadows and particles, and handles outlines and
 * distance-based visibility. Each Prepare clears its batch, refills it for the given camera and
 * returns the matrix that places it, which is the identity where the vertices are already in world
 * space. Particles are moved by a task that advances once a frame; their Prepare only reads them.
 */
#include "Engine/Rendering/Effects.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {
namespace {

/// White discs that fade out from a share of their radius.
struct Discs : virtual Object {
    Owned<Texture> dot = Make(0.7f);
    Owned<Texture> shadow = Make(0.1f);

    static Owned<Texture> Make(float solidShare) {
        constexpr int Side = 32;
        Bitmap bitmap{Vec2Int(Side)};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Maps the pixels 0 to 31 onto -1 to 1, so the disc touches the edges of the
                // bitmap. A corner lies at 1.41 and is fully transparent. For `dot`, a distance of
                // 0.85 is halfway through the fade and gives an alpha of 0.5.
                const float distance = glm::length(Vec2(x, y) * (2.0f / (Side - 1)) - 1.0f);
                bitmap.At(x, y) = Pixel::From({1, 1, 1, 1 - glm::smoothstep(solidShare, 1.0f, distance)});
            }
        }
        return MakeOwned<Texture>(std::move(bitmap));
    }
};

} // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<BatchRenderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// Draws one quad per segment. With fewer than two points the loop does not run, so `edge` never
// divides by a `last` of zero and `point` never reads an empty list.
Mat4 LineRenderer::Prepare(const SceneObject& camera) {
    const int last = PositionCount() - 1;
    const auto point = [&](int i) {
        // Clamping lets `edge` ask for the neighbours of the end points: before the first point it
        // gets the first again, and after the last the last.
        const Vec3 position = positions[std::clamp(i, 0, last)];
        return useWorldSpace ? position : Owner().TransformPoint(position);
    };
    const auto edge = [&](int i, float side) -> TriangleBatch::Vertex {
        // At right angles to both the line's direction, taken between the two neighbours, and the
        // direction to the camera. Both quads that meet at a point compute the same edge, so a
        // bend leaves no gap.
        const Vec3 across =
            Normalized(glm::cross(Normalized(point(i + 1) - point(i - 1)), camera.Position() - point(i)));
        // The colour follows the point's index, not the length covered: four points get 0, 1/3,
        // 2/3 and 1, however far apart they are.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        return {point(i) + across * (side * width / 2), {}, Pixel::From(Lerp(color, endColor.value_or(color), along))};
    };
    Batch().Clear();
    for (int i = 0; i < last; ++i)
        Batch().AddQuad(nullptr, {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
    return Mat4(1);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<BatchRenderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("faceCamera", &SpriteRenderer::faceCamera);
}

Mat4 SpriteRenderer::Prepare(const SceneObject& camera) {
    Batch().Clear();
    if (sprite)
        Batch().AddRect(sprite, {-size / 2.0f, size / 2.0f}, color);
    // Facing the camera replaces only the rotation; the object's position and scale still apply.
    return faceCamera ? Compose(Owner().Position(), camera.Rotation(), Owner().WorldScale()) : Owner().LocalToWorld();
}

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Base<BatchRenderer>().Field("radius", &BlobShadow::radius).Field("strength", &BlobShadow::strength);
}

Mat4 BlobShadow::Prepare(const SceneObject&) {
    constexpr float AboveRugs = 0.03f;
    Batch().Clear();
    Batch().AddRect(Subsystem<Discs>().shadow.get(), {Vec2(-radius), Vec2(radius)}, {0, 0, 0, strength});
    // The quarter turn about X lays the XY rectangle flat. The object's own rotation and scale are
    // not used, so the patch stays level when the character leans.
    return Compose(Owner().Position() + Axis::Up * AboveRugs, FromEuler({90, 0, 0}), Vec3(1));
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<BatchRenderer>()
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("destroyWhenDone", &Self::destroyWhenDone)
        .Field("duration", &Self::duration)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("spread", &Self::spread)
        .Field("gravity", &Self::gravity)
        .Field("size", &Self::size)
        .Field("endSize", &Self::endSize)
        .Field("colors", &Self::colors)
        .Field("texture", &Self::texture)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

void ParticleSystem::OnEnable() {
    BatchRenderer::OnEnable();
    if (playOnEnable)
        Play();
}

// The task is cancelled, so its ending, and with it `destroyWhenDone`, is not reached by
// disabling. Clearing the particles keeps old ones from reappearing when the component is enabled
// again.
void ParticleSystem::OnDisable() {
    BatchRenderer::OnDisable();
    _simulation.Cancel();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled())
        return;
    // Set before Simulate is called, because its loop runs only while something is emitting or
    // alive.
    _emitting = true;
    _time = 0;
    Emit(burst);
    // A task that still runs is reused, since a second one would move each particle twice a frame.
    // Playing again thus restarts the clock and adds a burst, while the particles already out live
    // on.
    if (_simulation.IsDone())
        _simulation = Simulate();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // An even choice of z spreads directions evenly over the cap of a sphere, where an even
        // choice of angle would crowd them around the axis. A spread of 180 gives z from -1 to 1,
        // every direction; a spread of 0 gives only +Z.
        const float z = _random.Range(std::cos(spread * DegToRad), 1.0f);
        const float around = _random.Range(0.0f, 2 * Pi);
        // Rounding could push 1 - z * z just below zero, and its square root would not be a
        // number.
        const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z);
        // Position and velocity are in world space, so particles already out do not follow the
        // object when it moves.
        _particles.push_back({Owner().Position(),
                              Owner().TransformDirection(direction) * speed * _random.Range(0.5f, 1.0f),
                              colors.empty() ? Color() : colors[_random.Range(0, static_cast<int>(colors.size()))],
                              lifetime * _random.Range(0.6f, 1.0f)});
    }
}

Task<> ParticleSystem::Simulate() {
    while (IsPlaying()) {
        co_await NextFrame();
        const float step = Time::Delta();
        for (Particle& particle : _particles) {
            particle.velocity.y -= gravity * step;
            particle.position += particle.velocity * step;
            particle.age += step;
        }
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
        // The difference of two whole totals carries fractions over from frame to frame. At a rate
        // of 10 and steps of 0.04 the total goes 0.4, 0.8, 1.2, so the third frame emits one;
        // rounding down each frame's 0.4 would never emit any.
        if (_emitting)
            Emit(static_cast<int>((_time + step) * rate) - static_cast<int>(_time * rate));
        _time += step;
        // Ending the emission does not end the loop, which goes on until the last particle has
        // died.
        _emitting = _emitting && (loop || _time < duration);
    }
    // Reached after Stop as well, once no particles are left. It destroys the whole object, not
    // just this component.
    if (destroyWhenDone)
        Destroy(Owner());
}

Mat4 ParticleSystem::Prepare(const SceneObject& camera) {
    const Ref<Texture> picture = texture ? texture : Subsystem<Discs>().dot.get();
    Batch().Clear();
    for (const Particle& particle : _particles) {
        const float age = InverseLerp(0, particle.life, particle.age);
        const float half = Lerp(size, endSize, age) / 2;
        const Vec3 right = camera.Right() * half;
        const Vec3 up = camera.Up() * half;
        const Vec3 centre = particle.position;
        // The cube keeps a particle nearly opaque for most of its life and fades it late: at half
        // its life 0.875 of the alpha is left, at nine tenths about 0.27.
        const Pixel tint = Pixel::From(particle.color.WithAlpha(particle.color.a * (1 - age * age * age)));
        Batch().AddQuad(picture, {{{centre - right + up, {0, 0}, tint},
                                   {centre + right + up, {1, 0}, tint},
                                   {centre + right - up, {1, 1}, tint},
                                   {centre - right - up, {0, 1}, tint}}});
    }
    return Mat4(1);
}

void Outline::Describe(Type<Outline>& type) {
    type.Base<Component>()
        .Field("color", &Outline::color)
        .Field("width", &Outline::width)
        .Field("throughWalls", &Outline::throughWalls);
}

void Outline::OnEnable() {
    Subsystem<RenderWorld>().outlines.push_back(this);
}

// Takes out the entry made by OnEnable, so the list does not keep a pointer to a disabled outline.
void Outline::OnDisable() {
    std::erase(Subsystem<RenderWorld>().outlines, this);
}

void VisibilityGroup::Describe(Type<VisibilityGroup>& type) {
    type.Base<Component>()
        .Field("renderers", &VisibilityGroup::renderers)
        .Field("distance", &VisibilityGroup::distance);
}

// Sets the state on every late update, so switching a listed renderer elsewhere lasts only until
// the next one. Without a main camera the group counts as near and is shown.
void VisibilityGroup::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const bool near = !camera || glm::distance(camera->Owner().Position(), Owner().Position()) <= distance;
    for (const Ref<Renderer>& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(near);
}

} // namespace Engine
