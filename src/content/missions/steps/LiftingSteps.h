#pragma once

#include "content/machines/Lifter.h"
#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

// Each stops the truck, puts the player on a machine for some loads, and gives the truck back.
void ReadForklift(const Engine::Json& step, LevelPlan& plan);
void ReadTowerCrane(const Engine::Json& step, LevelPlan& plan);
void ReadPortCrane(const Engine::Json& step, LevelPlan& plan);

/// Completes when a machine has taken one load to its berth.
class CarryStep : public Mission::Step {
public:
    Engine::Ref<Lifter> lifter;
    Engine::Ref<Cargo> cargo;
    Engine::Ref<Engine::Transform> berth;
    std::string carryingText;  ///< The objective once the load is picked up.

    void StartStep() override;
    void EndStep() override;
};

/// Points out one slider of the machine's panel, and completes when the player has used it.
class LessonStep : public Mission::Step {
public:
    int slot = 0;
    std::string text;  ///< Announced, but not listed among the objectives.

    void StartStep() override;
    void EndStep() override;
};

}  // namespace Vrell::Content
