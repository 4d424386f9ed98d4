#pragma once

#include "Support/Bot.h"

/// The moves that win the mini-games, for a bot that has begun one.
namespace CodeBase::Testing::Solutions {

/// Steers the pond's hook over the item and drops it.
/// Holds the hook over the item.
void AimHookAt(Bot& bot, const char* item);
void HookAt(Bot& bot, const char* item);
/// Turns the wheels of the shed's lock.
void Dial(Bot& bot, const std::string& code);
/// Drags until the aiming line passes through the point, and lets go once `isClear`.
void KickAt(Bot& bot, Vec3 point, const std::function<bool()>& isClear);
/// Kicks at the target as the keeper moves away from it.
void KickPastTheKeeper(Bot& bot);
/// Drives the toy car from its start to the fuse.
void DriveTheCourse(Bot& bot);
void DriveTo(Bot& bot, Vec2 point);
/// Sprays across the fence panel at that height.
void Spray(Bot& bot, float height);

} // namespace CodeBase::Testing::Solutions
