#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <vector>

namespace Engine {

/// Tells what a camera cannot see: what is out of its view, or behind the walls and floors it was told of.
/// Those are drawn into a coarse depth picture, since a software renderer pays for every triangle it is sent.
class Visibility {
public:
    using Triangle = std::array<Vec3, 3>;

    explicit Visibility(const Mat4& worldToClip) : _worldToClip(worldToClip) {}

    /// A solid triangle, which hides what is behind its front.
    void AddOccluder(const Triangle& triangle, const Mat4& toClip);

    bool IsInView(const Bounds& bounds) const;
    /// Errs on the side of yes.
    bool Sees(const Bounds& bounds) const { return Sees(bounds, _worldToClip); }
    bool Sees(const Bounds& bounds, const Mat4& toClip) const;

private:
    static constexpr int Width = 192;
    static constexpr int Height = 108;

    /// The place in the depth picture, and 1 / depth.
    static Vec3 Project(Vec4 clip);
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 _worldToClip;
    std::vector<float> _nearness = std::vector<float>(std::size_t(Width) * Height);
};

} // namespace Engine
