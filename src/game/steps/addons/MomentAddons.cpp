/*
 * Spawns objects and plays feedbacks for the mission add-ons, either at once or from a routine
 * after a random wait. Both kinds of add-on branch on a delay flag and then meet again in one
 * place, `ExecuteSpawn` or `PlayFeedbacks`. Spawned objects are recorded as they appear, so that
 * the add-on can remove them when it is destroyed itself.
 */
#include "game/steps/addons/MomentAddons.h"

#include "engine/core/Random.h"
#include "engine/motion/FeedbackPlayer.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Addons {
namespace {

// Draws afresh on each call, with x as the lower and y as the upper bound: {0, 1} gives up to one
// second.
Wait SecondsWithin(const Vec2& range) {
    return Seconds(Random::Shared().Range(range.x, range.y));
}

}  // namespace

void ObjectSpawnMissionAddon::SpawnObjects(const std::vector<SpawnConfig>& configs) {
    for (const SpawnConfig& config : configs) {
        if (!config.template_) continue;
        if (config.useDelay) {
            StartRoutine(SpawnWithDelayRoutine(config));
        } else {
            ExecuteSpawn(config);
        }
    }
}

void ObjectSpawnMissionAddon::OnDestroy() {
    if (!destroySpawnedOnDestroy) return;
    for (SceneObject* spawned : spawnedInstances) {
        if (spawned) spawned->Destroy();
    }
}

void ObjectSpawnMissionAddon::ExecuteSpawn(const SpawnConfig& config) {
    Transform* point = config.spawnPoint;
    // A null parent leaves the instance free of the spawn point, though it still takes that
    // point's pose.
    Transform* parent = config.parentToSpawnPoint ? point : nullptr;
    spawnedInstances.emplace_back(point ? config.template_.Instantiate(point->Position(), point->Rotation(), parent)
                                        : config.template_.Instantiate());
}

// Takes its own copy of the config, because the caller's reference need not outlive the wait.
Routine ObjectSpawnMissionAddon::SpawnWithDelayRoutine(SpawnConfig config) {
    co_await SecondsWithin(config.delayRange);
    ExecuteSpawn(config);
}

void ObjectStateMissionAddon::SetTargetsState(bool state) const {
    for (SceneObject* target : targets) {
        if (target) target->SetActive(state);
    }
}

void FeedbackPlayerMissionAddon::TriggerFeedbacks() {
    if (!feedbackPlayer) return;
    if (useDelay) {
        StartRoutine(PlayWithDelayRoutine());
    } else {
        feedbackPlayer->PlayFeedbacks();
    }
}

void FeedbackPlayerMissionAddon::TriggerIf(bool wanted) {
    if (wanted) TriggerFeedbacks();
}

Routine FeedbackPlayerMissionAddon::PlayWithDelayRoutine() {
    co_await SecondsWithin(delayRange);
    // Checked again, since the player can be destroyed during the wait.
    if (feedbackPlayer) feedbackPlayer->PlayFeedbacks();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Addons
