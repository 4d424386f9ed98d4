#pragma once

#include <cstdint>

/// The runtime's clock, in seconds. Game time follows the time scale; unscaled time does not.
namespace Engine::Time {

inline constexpr float FixedStep = 0.02f;
/// A longer frame counts as this long.
inline constexpr float MaxFrame = 1.0f / 3;

/// This frame's game time; during a fixed step, the step's.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Stops game time while it lives, from the next frame, on top of the scale: the scale is left as it is, so whoever
/// sets it meanwhile finds it in force once the last hold ends. Unscaled time goes on.
class Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
};
/// Whether a hold stops game time.
bool IsHeld();

/// How far this frame has come from the last fixed step towards the next, from 0 to 1.
float FixedStepProgress();

} // namespace Engine::Time
