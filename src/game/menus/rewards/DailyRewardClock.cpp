/*
 * Works out the wait for the next daily reward from the claim date in the profile.
 */
#include "game/menus/rewards/DailyRewardClock.h"

#include "game/profile/SaveManager.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace Vrell::DailyRewardClock {

constexpr const char* kDatePattern = "%m/%d/%Y %H:%M:%S";

WallClock::LocalTime GetLastClaimTime() {
    const std::string& date = SaveManager::Data().dailyRewardLastClaimDate;
    // The pattern that `StampClaim` writes is tried first, then the device's own format.
    if (const auto time = WallClock::Parse(date, kDatePattern)) return *time;
    if (const auto time = WallClock::ParseDeviceFormat(date)) return *time;
    if (!date.empty()) {
        // Saved at once, or the wait would start over at the next launch.
        StampClaim();
        SaveManager::Save();
    }
    return WallClock::Now();
}

void StampClaim() {
    SaveManager::Data().dailyRewardLastClaimDate = WallClock::Format(WallClock::Now(), kDatePattern);
}

std::chrono::seconds Remaining() {
    if (SaveManager::Data().dailyRewardLastClaimDate.empty()) return 0s;
    // A claim 20 hours ago leaves 4 hours; one 25 hours ago gives minus 1.
    return GetLastClaimTime() + kWait - WallClock::Now();
}

bool IsRewardReady() {
    return !SaveManager::Data().dailyRewardsCompleted && Remaining() <= 0s;
}

}  // namespace Vrell::DailyRewardClock
