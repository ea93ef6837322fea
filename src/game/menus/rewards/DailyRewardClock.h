#pragma once

#include <chrono>

#include "engine/platform/WallClock.h"

// When the next daily reward may be claimed, by the profile and the wall clock.
namespace Vrell::DailyRewardClock {

constexpr std::chrono::hours kWait{24};

/// A stored date that cannot be read is replaced by the present time, so that the wait can run out.
Engine::WallClock::LocalTime GetLastClaimTime();
/// Notes in the profile that a reward is claimed now. The caller saves.
void StampClaim();

/// Zero or less once the wait is over, and before the first claim.
std::chrono::seconds Remaining();
/// Whether a reward is left and its wait is over.
bool IsRewardReady();

}  // namespace Vrell::DailyRewardClock
