/*
 * Drives the cab, parking and stunt panels of the driving HUD through named clicks, key presses
 * and raised game events, then reads back the truck, the widgets and the announcements heard. Each
 * case shows its panel on the HUD's own control stack, changes one side (input, truck, damage
 * counter or rules) and lets frames pass where the panel has to catch up. Where a level's limits
 * matter, the level is selected before the rules object and the panel are created. The
 * announcements collect in the fixture's states list, so their order can be checked as well as
 * their content.
 */
#include <gmock/gmock.h>

#include "content/screens/hud/DrivingPanels.h"
#include "engine/physics/Collision.h"
#include "game/hud/driving/ParkingVehicleHUDView.h"
#include "game/hud/driving/StuntsVehicleHUDView.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StuntsModeManager.h"
#include "game/vehicles/NosController.h"
#include "game/vehicles/VehicleDamageController.h"
#include "tests/content/screens/HudTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI::GamePlay::HUD;
using testing::ElementsAre;

namespace {

class DrivingPanelsTest : public HudTest {
protected:
    // The control must be on screen, because the result is dereferenced. It must also be a Toggle,
    // since a reference cast to the wrong type throws instead of returning null.
    static bool IsLit(std::string_view name) { return dynamic_cast<Toggle&>(*Control(name)).IsOn(); }
};

TEST_F(DrivingPanelsTest, TheEngineSwitchWorksTheEngineAndFollowsIt) {
    ShowPanel<StandardVehicleHUDView>();
    Click("ENGINE");
    EXPECT_FALSE(truck->IsEngineRunning());
    Press(Key::I);
    EXPECT_TRUE(truck->IsEngineRunning());
    EXPECT_TRUE(IsLit("ENGINE"));

    // The tank is emptied on the truck itself, not through the panel, so the lamp can go out only
    // by following the engine.
    truck->fuel = 0;
    Frames(3);
    EXPECT_FALSE(IsLit("ENGINE"));
    Click("ENGINE");
    Frames();
    EXPECT_FALSE(IsLit("ENGINE")) << "it cannot start without fuel";
}

TEST_F(DrivingPanelsTest, ChangingIndicatorsAnnouncesOnlyTheNewOne) {
    ShowPanel<StandardVehicleHUDView>();
    Hub::OnIndicatorLeft.Subscribe([this] { states.emplace_back("left"); });
    Hub::OnIndicatorRight.Subscribe([this] { states.emplace_back("right"); });
    Hub::OnIndicatorsOff.Subscribe([this] { states.emplace_back("off"); });
    Click("LEFT INDICATOR");
    Press(Key::X);
    EXPECT_FALSE(IsLit("LEFT INDICATOR"));
    Click("RIGHT INDICATOR");
    // Three inputs give three announcements: the click lights the left one, X moves straight to
    // the right one, and the click on the right one, already lit, turns it off. The change from
    // left to right must not put an "off" between them.
    EXPECT_THAT(states, ElementsAre("left", "right", "off"));
}

TEST_F(DrivingPanelsTest, ANewLayoutShowsTheCabAsItIsWithoutAWord) {
    const auto& panel = ShowPanel<StandardVehicleHUDView>();
    Click("WIPERS");
    Click("SEAT BELT");
    // These two are set on the truck directly, so the new layout has to read them from there; no
    // click has told it.
    truck->headlightsOn = true;
    truck->indicators = IndicatorState::All;
    // The handlers are added after the lights are set and before the layout changes, so merely
    // redrawing the switches must raise neither event.
    Hub::OnHeadlightsToggled.Subscribe([] { ADD_FAILURE(); });
    Hub::OnIndicatorDouble.Subscribe([] { ADD_FAILURE(); });

    VehicleSettings::Get().SetLayout(MobileLayout::Joystick);
    Frames();
    EXPECT_TRUE(panel.joystickHUDLayout->IsLive());
    EXPECT_FALSE(panel.steeringWheelHUDLayout->IsLive());
    for (const char* name : {"ENGINE", "WIPERS", "SEAT BELT", "HEADLIGHTS", "HAZARD LIGHTS"})
        EXPECT_TRUE(IsLit(name)) << name;
}

TEST_F(DrivingPanelsTest, HitsDrainTheHealthBar) {
    const auto& panel = ShowPanel<StandardVehicleHUDView>();
    VehicleDamageController::Instance()->maxHits = 8;
    // With 8 hits allowed, 2 hits leave 1 - 2/8 = 0.75 of the bar. 10 hits would give -0.25, which
    // must show as an empty bar.
    for (const auto& [hits, fill] : {std::pair{2, 0.75f}, {10, 0.0f}}) {
        VehicleDamageController::Instance()->hitCounter = hits;
        Frames();
        EXPECT_FLOAT_EQ(panel.healthFillImage->FillAmount(), fill);
    }
}

TEST_F(DrivingPanelsTest, KeysDoNotReachThePanelBehindAScreen) {
    ShowPanel<StandardVehicleHUDView>();
    Press(Key::Escape);
    // The engine is running at this point, so a key that got past the pause screen would switch it
    // off.
    Press(Key::I);
    EXPECT_TRUE(truck->IsEngineRunning());
}

TEST_F(DrivingPanelsTest, ParkingAdviceStaysOrFadesAsTheBayAsks) {
    const auto& panel = ShowPanel<ParkingVehicleHUDView>();
    // A faded toast may still hold its last text, so the text counts only while the group has some
    // alpha.
    const auto advice = [&] { return panel.miniToastCanvasGroup->alpha > 0 ? panel.miniToastText->GetText() : ""; };
    EXPECT_EQ(advice(), "");
    Hub::TriggerPlayerEnteredParkingZone(nullptr);
    // Five seconds is longer than the timed advice further down lasts, which shows that this one
    // stays until something replaces it.
    RunFor(5);
    EXPECT_EQ(advice(), "ALIGN VEHICLE");
    Hub::TriggerParkingReverseRequired();
    RunFor(2.5f);
    EXPECT_EQ(advice(), "PLEASE REVERSE");
    Hub::TriggerParkingPrecisionRequired();
    // 4.5 seconds have now passed since the reverse advice, but only 2 since this one. A timer
    // left over from the earlier advice would have hidden the text by now.
    RunFor(2);
    EXPECT_EQ(advice(), "PARK PRECISELY") << "the earlier advice's time must not end this one";
    Hub::TriggerPlayerExitedParkingZone();
    RunFor(0.4f);
    EXPECT_EQ(advice(), "");

    EXPECT_FALSE(panel.parkingCameraImage->IsLive());
    Hub::TriggerParkingCameraStateChanged(true);
    EXPECT_TRUE(panel.parkingCameraImage->IsLive());
    // Arriving both switches off the camera picture, with no event of its own for that, and shows
    // a last advice that fades by itself within 3.5 seconds.
    Hub::TriggerDestinationReached(nullptr);
    EXPECT_FALSE(panel.parkingCameraImage->IsLive());
    RunFor(1);
    EXPECT_EQ(advice(), "PARKED SUCCESSFULLY");
    RunFor(2.5f);
    EXPECT_EQ(advice(), "");
}

TEST_F(DrivingPanelsTest, EachParkingHitCostsOneOfTheAllowanceAndPerhapsAStar) {
    // Selected before the rules are spawned, so that they start with this limit in place.
    SelectTestLevel(ModeType::EasyParking).twoStarPenaltyLimit = 2;
    Spawn<LevelArchitecture::ParkingModeManager>();
    const auto& panel = ShowPanel<ParkingVehicleHUDView>();
    // Hits 1 and 2 are within the two-star limit of 2 and leave two stars, a fill of 2/3. The
    // third hit passes it and leaves one, 1/3.
    for (const auto& [text, stars] : {std::pair{"4/5", 2.0f}, {"3/5", 2.0f}, {"2/5", 1.0f}}) {
        Hub::TriggerVehicleHit({});
        Frames(2);
        EXPECT_EQ(panel.hitsCountText->GetText(), text);
        EXPECT_FLOAT_EQ(panel.starsFillImage->FillAmount(), stars / 3);
    }
}

TEST_F(DrivingPanelsTest, TheStuntClockTakesAStarOnlyPastEachLimit) {
    LevelData& level = SelectTestLevel(ModeType::StuntMode);
    level.threeStarPenaltyLimit = 25;
    level.twoStarPenaltyLimit = 60;
    auto& rules = Spawn<LevelArchitecture::StuntsModeManager>();
    const auto& panel = ShowPanel<StuntsVehicleHUDView>();
    // The text is read as soon as the panel is up, so the limits have to be in the level before
    // the panel is shown.
    EXPECT_EQ(panel.targetsText->GetText(), "3 Stars: ≤ 25s\n2 Stars: ≤ 60s");
    // A limit itself still counts: 25 seconds keeps three stars and 25.5 loses one. 65.37 seconds
    // is past 60, so one star is left, and it reads as 1 minute and 5.37 seconds.
    for (const auto& [seconds, text, stars] :
         {std::tuple{25.0f, "00:25.00", 3.0f}, {25.5f, "00:25.50", 2.0f}, {65.37f, "01:05.37", 1.0f}}) {
        rules.ElapsedTime = seconds;
        Frames();
        EXPECT_EQ(panel.timerText->GetText(), text);
        EXPECT_FLOAT_EQ(panel.starsFillImage->FillAmount(), stars / 3);
    }
}

TEST_F(DrivingPanelsTest, TheBoostButtonComesWithTheBoost) {
    const auto& panel = ShowPanel<StuntsVehicleHUDView>();
    // The panel is already up without a boost in the scene, so the button has to appear later,
    // when the boost is added.
    EXPECT_EQ(Control("BOOST"), nullptr);
    Build([] { Content::AddBoost(SceneObject::Create("Boost")); });
    Click("BOOST");
    RunFor(0.5f);
    EXPECT_TRUE(NosController::Instance()->IsNosing());
    EXPECT_LT(panel.nosFillImage->FillAmount(), 1);
}

}  // namespace
