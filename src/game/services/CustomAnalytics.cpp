/*
 * Turns mission events into log lines. Initialize hooks three handlers to GameEventSystem; each
 * handler passes a level number and a progress type to LevelProgression, which leaves the wording
 * to LogProgress. The start and failure events carry no level, so their handlers read the current
 * selection, while completion brings its own index.
 */
#include "game/services/CustomAnalytics.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/Selection.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

// The type indexes kVerbs, so the order of the words must match STARTED_LEVEL, COMPLETED_LEVEL and
// FAILED_LEVEL: type 1 with level "7" and an empty scope logs "[Analytics] Level Completed: 7".
void LogProgress(int type, std::string_view scope, std::string_view level) {
    constexpr std::array kVerbs{"Started", "Completed", "Failed"};
    if (type >= 0 && type < std::ssize(kVerbs)) Log::Info("[Analytics] Level {}{}: {}", kVerbs[type], scope, level);
}

}  // namespace

void CustomAnalytics::Initialize() {
    GameEventSystem::OnMissionInitialized.Subscribe(HandleMissionInitialized);
    GameEventSystem::OnLevelCompleted.Subscribe(HandleLevelCompleted);
    GameEventSystem::OnMissionFailed.Subscribe(HandleMissionFailed);
    Log::Info("[CustomAnalytics] Decoupled Analytics System initialized and registered to GameEventSystem.");
}

void CustomAnalytics::HandleMissionInitialized() {
    LevelProgression(GetCurrentLevelIndex(), STARTED_LEVEL);
}

void CustomAnalytics::HandleLevelCompleted(ModeType /*mode*/, int levelIndex) {
    LevelProgression(levelIndex, COMPLETED_LEVEL);
    eventMessage(fmt::format("C_L_{}", levelIndex));
}

void CustomAnalytics::HandleMissionFailed() {
    LevelProgression(GetCurrentLevelIndex(), FAILED_LEVEL);
}

int CustomAnalytics::GetCurrentLevelIndex() {
    return Selection::LevelIndex();
}

void CustomAnalytics::LevelProgression(int num, int TypeProg) {
    LogProgress(TypeProg, "", std::to_string(num));
}

void CustomAnalytics::LevelProgressionAccordingToMode(const std::string& modeAndLevelNo, int TypeProg) {
    LogProgress(TypeProg, " (Mode-specific)", modeAndLevelNo);
}

void CustomAnalytics::eventMessage(std::string eventName) {
    // The name was taken by value, so the caller's string stays as it was: "level one" is logged
    // as "level_one".
    std::ranges::replace(eventName, ' ', '_');
    Log::Info("[Analytics Event] {}", eventName);
}

}  // namespace Vrell
