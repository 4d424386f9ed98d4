#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// A ribbon through points, turned to the camera.
class LineRenderer : public BatchRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
    Vec3 GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 position) { positions.at(index) = position; }
    void SetPositions(std::vector<Vec3> values) { positions = std::move(values); }
    Mat4 Prepare(const SceneObject& camera) override;

    float width = 0.02f;
    Color color;
    /// The colour at the last point, if it is another.
    std::optional<Color> endColor;
    bool useWorldSpace = true;

private:
    std::vector<Vec3> positions;
};

/// A flat picture in the object's XY plane, read from its -Z side.
class SpriteRenderer : public BatchRenderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Mat4 Prepare(const SceneObject& camera) override;

    Ref<Texture> sprite;
    Color color;
    Vec2 size{1};
    bool faceCamera = false;
};

/// A soft dark patch on the ground under a character, whose feet are at the object's origin.
class BlobShadow : public BatchRenderer {
public:
    static void Describe(Type<BlobShadow>& type);

    Mat4 Prepare(const SceneObject& camera) override;

private:
    float radius = 0.5f;
    float strength = 0.5f;
};

/// Throws small pictures, round dots by default, in a cone around the object's +Z.
class ParticleSystem : public BatchRenderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    void Play();
    /// Lets the particles that are out live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    Mat4 Prepare(const SceneObject& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float life;
        float age = 0;
    };

    Task<> Simulate();
    void Emit(int count);

    bool playOnEnable = true;
    bool loop = false;
    bool destroyWhenDone = false;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    float lifetime = 0.8f;
    float speed = 2;
    float spread = 180;
    float gravity = 0;
    float size = 0.06f;
    float endSize = 0.02f;
    std::vector<Color> colors;
    Ref<Texture> texture;

    std::vector<Particle> _particles;
    RandomGenerator _random{1}; // Its own, so that looks do not change the course of a game.
    Task<> _simulation;
    float _time = 0;
    bool _emitting = false;
};

/// While enabled, draws a line around the meshes at and under its object.
class Outline : public Component {
public:
    static void Describe(Type<Outline>& type);

    Color color{1, 0.8f, 0.2f};
    /// In pixels of a screen 720 high.
    float width = 3;
    bool throughWalls = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows its renderers only while the main camera is within `distance` of the object.
class VisibilityGroup : public Component {
public:
    static void Describe(Type<VisibilityGroup>& type);

private:
    void OnLateUpdate() override;

    RefList<Renderer> renderers;
    float distance = 30;
};

} // namespace Engine
