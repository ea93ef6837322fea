/*
 * Works the gear stick and the gear lever as a player would and checks that the truck and the
 * control on screen agree. A gear choice decides which of the two the standard panel offers: the
 * stick for manual, the lever for the automatic kinds. Drags are aimed at the slots' places on
 * screen, so the cases do not depend on the layout's numbers.
 */
#include "engine/vehicle/PlayerVehicles.h"
#include "game/hud/driving/StandardVehicleHUDView.h"
#include "game/vehicles/gears/GearControls.h"
#include "tests/content/screens/HudTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

class GearStickTest : public HudTest {
protected:
    // The choice is applied first, so the panel comes up with it already in force.
    void DriveWith(std::string_view gearChoice) {
        PlayerVehicles::ApplyGearChoice(gearChoice);
        ShowPanel<UI::GamePlay::HUD::StandardVehicleHUDView>();
    }
    static Vec2 PlaceOf(std::string_view name) { return Vec2(FindByName(name)->GetTransform().Position()); }
    static float KnobFrom(std::string_view slot) { return glm::distance(PlaceOf("GEAR STICK"), PlaceOf(slot)); }
};

TEST_F(GearStickTest, DraggingThroughTheGateChangesTheTrucksGear) {
    DriveWith("Manual");
    EXPECT_EQ(Control("GEAR"), nullptr);
    EXPECT_EQ(truck->Gear(), 1) << "the stick's appearing must not take the truck out of gear";

    std::vector<int> gears;
    truck->gearChanged.Subscribe([&](int gear) { gears.push_back(gear); });
    Drag(PlaceOf("GEAR STICK"), PlaceOf("Gear 2"));
    // The gate leads through neutral, so going from 1 to 2 reports 0 on the way.
    EXPECT_THAT(gears, testing::ElementsAre(0, 2));

    // The release point lies well beyond the slot, and the stick must still end in 7.
    Drag(PlaceOf("GEAR STICK"), PlaceOf("Gear 7") + Vec2{300, 300});
    EXPECT_EQ(truck->Gear(), 7);

    Drag(PlaceOf("GEAR STICK"), PlaceOf("Gear R") + Vec2{-30, 20});
    EXPECT_EQ(truck->Gear(), -1) << "released short of the slot, it snaps in";
    Input::FeedKey(Key::Up, true);
    RunFor(2);
    EXPECT_LT(truck->ForwardSpeed(), -3);
}

TEST_F(GearStickTest, TheStickFollowsTheKeysAndGivesWayToTheLever) {
    DriveWith("Manual");
    Press(Key::E);
    Frames(2);
    EXPECT_EQ(truck->Gear(), 2);
    EXPECT_LT(KnobFrom("Gear 2"), 1);

    // The choice changes while the panel is showing, so the stick must go and the lever take its
    // place without a new panel.
    PlayerVehicles::ApplyGearChoice("Auto");
    Frames(2);
    EXPECT_EQ(FindByName("GEAR STICK"), nullptr);
    Click("GEAR");
    Frames(2);
    EXPECT_TRUE(truck->IsReversing());
    EXPECT_TRUE(VehicleSettings::Get().autoReverse);
}

TEST_F(GearStickTest, AfterItsEventHasSelectedDriveTheLeversNextClickReverses) {
    DriveWith("Semi-Auto");
    // The second round is the real check: the event put the truck in drive without a click, so the
    // lever must have noted it, or the next click would select drive again.
    for (int round = 0; round < 2; ++round) {
        Click("GEAR");
        Frames(2);
        EXPECT_TRUE(truck->IsReversing());
        FindFirst<GearButton>()->listener.Event->Raise();
        RunFor(0.2f);
        EXPECT_FALSE(truck->IsReversing());
    }
}

}  // namespace
