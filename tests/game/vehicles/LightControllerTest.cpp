/*
 * Drives a truck's indicator, brake and reversing lamps and compares what is lit with an expected
 * string. Events or driving input change the truck, the clock runs for a stated time, and the
 * names of the active lamp objects are then joined into one string. The fixture's clock offset
 * decides which blink phase a test sees, so waits of 0.3 s step from one phase to the next.
 */
#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/vehicles/LightController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using Vrell::UI::GameEventSystem;

namespace {

class LightControllerTest : public EngineTest {
protected:
    LightControllerTest() {
        TestVehicles::AddGround();
        auto& lights = truck.Owner().AddComponent<LightController>();
        lights.leftInd = {Lamp("left ")};
        lights.rightInd = {Lamp("right ")};
        lights.BrakeLights = {Lamp("brake ")};
        lights.ReverseLights = {Lamp("reverse ")};
        lights.LeftIndImage = Lamp("< ");
        lights.RightIndImage = Lamp("> ");
        lights.DoubleIndImage = Lamp("! ");
        RunFor(1.15f);  // Midway between two blinks.
    }

    SceneObject& Lamp(const char* name) {
        SceneObject& lamp = lamps.AddChild(name);
        lamp.SetActive(false);
        return lamp;
    }
    std::string LitAfter(float seconds) {
        if (seconds > 0) RunFor(seconds);
        // Names come out in the order the constructor created the lamps, which is why both
        // indicators with their picture read "left right ! ".
        std::string lit;
        for (const Transform* lamp : lamps.GetTransform().Children()) {
            if (lamp->Owner().IsActiveSelf()) lit += lamp->Name();
        }
        return lit;
    }

    CarController& truck = TestVehicles::SpawnTruck();
    SceneObject& lamps = SceneObject::Create("Lamps");
};

TEST_F(LightControllerTest, IndicatorsBlinkReplaceEachOtherAndToggleOff) {
    GameEventSystem::TriggerIndicatorLeft();
    EXPECT_EQ(LitAfter(0), "< ");
    EXPECT_EQ(LitAfter(0.3f), "left < ");
    GameEventSystem::TriggerIndicatorRight();
    EXPECT_EQ(LitAfter(0), "> ");
    EXPECT_EQ(LitAfter(0.3f), "right > ");
    EXPECT_EQ(LitAfter(0.3f), "");
    EXPECT_EQ(truck.indicators, IndicatorState::Right);

    GameEventSystem::TriggerIndicatorDouble();
    EXPECT_EQ(LitAfter(0.3f), "left right ! ");
    // At time scale 0 the blink stands still, so the lamps that were lit remain lit.
    Time::SetScale(0);
    EXPECT_EQ(LitAfter(0.3f), "left right ! ");
    Time::SetScale(1);
    GameEventSystem::TriggerIndicatorDouble();
    EXPECT_EQ(LitAfter(0.3f), "");
    EXPECT_EQ(LitAfter(0.3f), "");
}

TEST_F(LightControllerTest, ReversingLampsTakeThePlaceOfBrakeLamps) {
    truck.input.throttle = 1;
    EXPECT_EQ(LitAfter(2), "");
    // Assigning the whole input also resets the throttle. The truck is still rolling forwards at
    // first, so the brake lamps come before the reversing lamps.
    truck.input = {.brake = 1};
    EXPECT_EQ(LitAfter(0.1f), "brake ");
    EXPECT_EQ(LitAfter(3), "reverse ");
}

}  // namespace
