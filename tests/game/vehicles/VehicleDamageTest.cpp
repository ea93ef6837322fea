/*
 * Counts hits on a vehicle and checks the health, the visible damage effects and the destroyed
 * event that follow. Hits and bonuses go straight to the damage controller, while repairs arrive
 * through the global event system. The visuals are judged only by how many of their child objects
 * are active after a frame.
 */
#include "game/events/GameEventSystem.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/vehicles/VehicleDamageVisuals.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using Vrell::UI::GameEventSystem;

namespace {

class VehicleDamageTest : public EngineTest {
protected:
    VehicleDamageTest() {
        for (auto* effect :
             {&visuals.smokeMain, &visuals.flameW1, &visuals.flameW2, &visuals.flameW3, &visuals.flameW4}) {
            *effect = visuals.Owner().AddChild("Effect");
        }
        visuals.destroyedEffect = Template::Of<SceneObject>("Wreck", [](SceneObject&) {});
        GameEventSystem::OnVehicleDestroyed.Subscribe([this] { ++destructions; });
        Frames();
    }

    int EffectsShown() {
        // A frame has to pass first so that the visuals can react to the latest change. The wreck
        // counts as well as the five effects.
        Frames();
        const auto& effects = visuals.GetTransform().Children();
        return static_cast<int>(
            std::ranges::count_if(effects, [](auto* each) { return each->Owner().IsActiveSelf(); }));
    }

    VehicleDamageController& damage = Spawn<VehicleDamageController>();
    VehicleDamageVisuals& visuals = Spawn<VehicleDamageVisuals>();
    int destructions = 0;
};

TEST_F(VehicleDamageTest, HitsBringSmokeFlamesAndOneWreckWhichARepairRemoves) {
    // Smoke appears at the fourth hit, two flames at the sixth, and two more with the wreck at the
    // eighth: 1, 3, 6. The ninth raises the event again but adds no second wreck.
    for (const int expected : {0, 0, 0, 1, 1, 3, 3, 6, 6}) {
        damage.hitCount();
        EXPECT_EQ(EffectsShown(), expected) << damage.hitCounter << " hits";
    }
    EXPECT_EQ(destructions, 2);
    GameEventSystem::TriggerVehicleRepaired();
    EXPECT_EQ(EffectsShown(), 0);
    EXPECT_EQ(damage.Health(), 1);
}

TEST_F(VehicleDamageTest, TheBonusTakesTwoHitsOffWithinTheAllowance) {
    // One hit less two stops at 0, not -1, and 12 ends at 8, not 10, because the result is kept
    // within the allowance.
    for (const auto& [before, after] : {std::pair{1, 0}, {5, 3}, {12, 8}}) {
        damage.hitCounter = before;
        damage.BonusHealth();
        EXPECT_EQ(damage.hitCounter, after);
    }
}

TEST_F(VehicleDamageTest, WithNoAllowanceTheFirstHitDestroys) {
    for (const int allowance : {0, -3}) {
        damage.maxHits = allowance;
        // The repair clears the destruction left by the previous round.
        GameEventSystem::TriggerVehicleRepaired();
        damage.BonusHealth();
        EXPECT_EQ(damage.Health(), 1);
        EXPECT_EQ(EffectsShown(), 0);
        damage.hitCount();
        EXPECT_EQ(damage.Health(), 0);
        EXPECT_EQ(EffectsShown(), 6);
    }
}

}  // namespace
