/*
 * Drives the truck around the proving ground and checks its handling, trailer, damage, sounds,
 * controls and resets. The fixture installs the content and enters the scene, and its helpers
 * place the truck, hold a key until something happens, or back it under the trailer. Entering
 * again loads the scene anew, which is how changes to the save data reach the truck. Truck() looks
 * up the active vehicle at every call, so it stays valid across that, while references taken
 * earlier do not.
 */
#include "content/scenes/Install.h"
#include "content/scenes/ProvingGround.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Trailer.h"
#include "engine/vehicle/VehicleLamps.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/vehicles/StopPlayer.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/vehicles/VehicleDamageVisuals.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::Content::ProvingGround;
using Vrell::UI::GameEventSystem;

namespace {

/// The real truck in the real scene, driven by its keys and on-screen controls.
class ProvingGroundTest : public UiTest {
protected:
    ProvingGroundTest() {
        Content::Install();
        Enter();
    }

    // The half second lets the truck settle on its wheels before a test measures it.
    void Enter() {
        Scenes::Load(kSceneName);
        RunFor(0.5f);
    }
    static CarController& Truck() { return *PlayerVehicles::Active(); }
    static Vec3 Where() { return Truck().GetTransform().Position(); }
    // Turns the truck to face along z, which is why tests can read z as distance driven. Stopping
    // the body keeps speed from before the move from carrying over.
    void PlaceAt(const Vec3& position) {
        Truck().GetTransform().SetPositionAndRotation(position, {});
        Truck().Body().Stop();
        Frames(5);
    }
    static const Component& Control(std::string_view name) { return FindByName(name)->Require<RectTransform>(); }

    // The key is lifted before returning, also on a timeout. Several tests expect that timeout,
    // for instance to show that a wrecked truck does not move, so the result must not be dropped.
    [[nodiscard]] bool HoldUntil(Key key, const std::function<bool()>& condition, float limitSeconds = 30) {
        Input::FeedKey(key, true);
        const bool reached = RunUntil(condition, limitSeconds);
        Input::FeedKey(key, false);
        return reached;
    }
    void Halt() {
        EXPECT_TRUE(HoldUntil(Key::Space, [] { return Truck().Speed() < 0.1f; }));
        RunFor(0.5f);
    }
    // Starts 11 ahead of the trailer's bay and reverses until the two couple. The truck is at rest
    // when this returns, so a test can drive off or freeze it at once.
    Trailer& BackUnderTheTrailer() {
        PlaceAt(kTrailerBay + kForward * 11.0f);
        EXPECT_TRUE(HoldUntil(Key::Down, [] { return Truck().CoupledTrailer() != nullptr; }));
        Halt();
        return *FindFirst<Trailer>();
    }
};

/// Notes the farthest that its object has moved from one frame to the next.
struct JumpMeter : Component {
    // Without this the first frame would count the whole distance from the origin as a jump.
    void OnFirstFrame() override { last = GetTransform().Position(); }
    void OnLateFrame() override {
        const Vec3 now = GetTransform().Position();
        // The exchange stores the new position and hands back the old one, so one step gives both
        // the distance and the start of the next. Moving from z 3.0 to 3.2 raises a worst of 0.1
        // to 0.2.
        worst = std::max(worst, glm::distance(std::exchange(last, now), now));
    }

    Vec3 last;
    // A test sets this back to 0 to measure its next phase on its own.
    float worst = 0;
};

TEST_F(ProvingGroundTest, ATrailerCouplesFollowsFreezesThawsAndUncouplesWithNoJump) {
    // Added before the truck backs up, so that the coupling itself is measured.
    auto& jumps = FindFirst<Trailer>()->Owner().AddComponent<JumpMeter>();
    Trailer& trailer = BackUnderTheTrailer();
    EXPECT_LT(jumps.worst, 0.25f) << "coupling";
    // The truck came here in reverse and has not driven forward since, so the trailer must still
    // show it.
    EXPECT_TRUE(trailer.Require<VehicleLamps>().reverse->IsActiveSelf());

    ASSERT_TRUE(HoldUntil(Key::Up, [] { return Where().z > 20; }));
    Halt();
    jumps.worst = 0;
    StopPlayer::instance->DisableTruckPhysics();
    // Frozen, the truck must ignore a full second of throttle.
    EXPECT_FALSE(HoldUntil(
        Key::Up, [] { return Truck().Speed() > 0.1f; }, 1));
    // While frozen the trailer hangs below the truck as its child, and thawing has to undo this,
    // as checked further down.
    EXPECT_EQ(trailer.Owner().Parent(), &Truck().Owner());
    RunFor(0.3f);
    StopPlayer::instance->EnableTruckPhysics();
    RunFor(1);
    EXPECT_EQ(trailer.Owner().Parent(), nullptr);
    EXPECT_LT(jumps.worst, 0.05f) << "freezing and thawing";

    // The condition doubles as the driver: it gives throttle below a speed of 18 and lifts it
    // above, until the trailer lets go.
    ASSERT_TRUE(RunUntil(
        [&] {
            Truck().input.throttle = Truck().Speed() < 18 ? 1 : 0;
            return !trailer.Tractor();
        },
        40));
    const Vec3 hitch = Truck().GetTransform().PointToWorld(Truck().hitchPoint);
    // Measured at the moment of uncoupling: kingpin and hitch still meet, so the trailer was
    // released where it stood and not moved to its place.
    EXPECT_LT(glm::distance(trailer.GetTransform().PointToWorld(trailer.kingpin), hitch), 0.15f);
    // The truck pulls gently away for 5 seconds. The trailer must stay behind, standing still and
    // upright.
    Truck().input.throttle = 0.3f;
    RunFor(5);
    // The meter has run since it was set to 0 before the freeze, so this covers the whole tow as
    // well as the release.
    EXPECT_LT(jumps.worst, 0.15f) << "towing and uncoupling";
    EXPECT_LT(glm::length(trailer.Body().Velocity()), 0.05f);
    EXPECT_LT(Angle(trailer.GetTransform().Up(), kUp), 1);
    EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0);
    const Color lamp = FindByName("Bay lamp")->Require<MeshRenderer>().material->color;
    // More green than red: the lamp has noticed the delivery.
    EXPECT_GT(lamp.g, lamp.r);
}

TEST_F(ProvingGroundTest, EveryTruckStandsLevelAndTowsThroughAHardTurn) {
    const auto count = static_cast<int>(VehicleDatabase::Instance()->allVehicles.size());
    for (int id = 0; id < count; ++id) {
        SCOPED_TRACE(id);
        // Set before Enter, because the truck is chosen when the scene loads.
        SaveManager::Data().selectedVehicleIndex = id;
        Enter();
        EXPECT_LT(Angle(Truck().GetTransform().Up(), kUp), 0.5f);
        EXPECT_LT(glm::length(Where()), 0.05f);

        const Trailer& trailer = BackUnderTheTrailer();
        ASSERT_TRUE(HoldUntil(Key::Up, [] { return Truck().Speed() > 45; }));
        // Up has been released by now, so the turn is made on the speed already gained.
        EXPECT_TRUE(HoldUntil(Key::Right, [] { return YawOf(Truck().GetTransform().Forward()) > 60; }));
        EXPECT_LT(Angle(trailer.GetTransform().Up(), kUp), 10);
        EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0);
    }
}

TEST_F(ProvingGroundTest, WaterPutsTruckAndTrailerBackOnTheRoad) {
    const Trailer& trailer = BackUnderTheTrailer();
    PlaceAt(kPond - kForward * 70.0f);
    // The reset takes the body out of the physics while it moves the truck, so a kinematic body
    // shows that the water was noticed.
    ASSERT_TRUE(HoldUntil(Key::Up, [] { return Truck().Body().isKinematic; }));
    RunFor(3);
    EXPECT_LT(glm::length(Where()), 0.3f);
    EXPECT_LT(Angle(Truck().GetTransform().Rotation(), Quat{}), 2);
    EXPECT_LT(Angle(trailer.GetTransform().Rotation(), Quat{}), 2);
    EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0);
    // The trailer has to come along, which shows that the reset kept it coupled.
    EXPECT_TRUE(HoldUntil(Key::Up, [&] { return trailer.GetTransform().Position().z > 10; }));
}

TEST_F(ProvingGroundTest, TheBridgeFadesWhileItHidesTheTruckAndAFallOffTheWorldResets) {
    const auto& deck = FindByName("Bridge")->Require<MeshRenderer>();
    PlaceAt(kBridge - kForward * 30.0f);
    // The first wait ends when the deck hides the truck, the second when the truck has come out on
    // the other side.
    EXPECT_TRUE(HoldUntil(Key::Up, [&] { return deck.material->blending == Blending::Transparent; }));
    EXPECT_TRUE(HoldUntil(Key::Up, [&] { return deck.material->blending == Blending::Opaque; }));

    // Far to the side of the ground, so the truck falls until it is put back at the start.
    PlaceAt({500, 0, 0});
    RunFor(6);
    EXPECT_LT(glm::length(Where()), 0.3f);
}

TEST_F(ProvingGroundTest, WhatAResetCarriesTheTruckThroughIsNoHit) {
    // The truck stands 55 past the cones and the anchor 48 before them, so the reset carries it
    // 103 straight through. Touching them on the way must not count.
    PlaceAt(kCones + kForward * 55.0f);
    Transform& anchor = SceneObject::Create("Anchor").GetTransform();
    anchor.SetPosition(kCones - kForward * 48.0f);
    StopPlayer::instance->StopPlayerKinematic(anchor);
    RunFor(3);
    EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0);
}

TEST_F(ProvingGroundTest, HitsWreckTheTruckAndARepairGivesItBack) {
    const auto& visuals = Truck().Require<VehicleDamageVisuals>();
    auto& damage = *VehicleDamageController::Instance();
    damage.maxHits = 2;
    const auto ram = [&](float x) {
        PlaceAt(kWall + Vec3{x, 0, -8});
        // The count is captured before the key goes down, so the wait ends at the next hit and not
        // at an earlier one.
        EXPECT_TRUE(HoldUntil(Key::Up, [&, before = damage.hitCounter] { return damage.hitCounter > before; }));
        RunFor(3);
    };
    // With maxHits at 2 the first hit brings smoke alone, and the second brings fire and the
    // explosion.
    ram(-6.25f);
    EXPECT_TRUE(visuals.smokeMain->IsActiveSelf());
    EXPECT_FALSE(visuals.flameW1->IsActiveSelf());
    ram(6.25f);
    EXPECT_TRUE(visuals.flameW4->IsActiveSelf());
    EXPECT_NE(FindByName("Explosion"), nullptr);
    const auto backsAway = [] { return Truck().ForwardSpeed() < -5; };
    // The same check must fail on the wreck and pass after REPAIR, with the same 3 seconds allowed
    // both times.
    EXPECT_FALSE(HoldUntil(Key::Down, backsAway, 3));

    Click(Control("REPAIR"));
    EXPECT_TRUE(HoldUntil(Key::Down, backsAway, 3));
    EXPECT_FALSE(visuals.smokeMain->IsActiveSelf());
    EXPECT_EQ(FindByName("Explosion"), nullptr);

    // Adds a hit directly, so that there is something for the new scene to forget.
    damage.hitCount();
    Enter();
    EXPECT_EQ(VehicleDamageController::Instance()->hitCounter, 0) << "no hit outlives its scene";
}

TEST_F(ProvingGroundTest, TheCabSwitchesReachTheHub) {
    std::vector<std::string> heard;
    GameEventSystem::OnHeadlightsToggled.Subscribe([&](bool on) { heard.push_back(fmt::format("lights {}", on)); });
    GameEventSystem::OnIndicatorDouble.Subscribe([&] { heard.emplace_back("hazard"); });
    GameEventSystem::OnWiperToggled.Subscribe([&](bool on) { heard.push_back(fmt::format("wipers {}", on)); });
    GameEventSystem::OnHornPressed.Subscribe([&] { heard.emplace_back("horn"); });
    // LIGHTS comes first and last, so the list must show it switched on and then off again.
    for (const char* name : {"LIGHTS", "HAZARD", "WIPERS", "HORN", "LIGHTS"}) Click(Control(name));
    EXPECT_THAT(heard, testing::ElementsAre("lights true", "hazard", "wipers true", "horn", "lights false"));
}

TEST_F(ProvingGroundTest, KeyboardSteeringEasesInAndReturnsToCentre) {
    Input::FeedKey(Key::D, true);
    RunFor(0.1f);
    // After 0.1 seconds the steering has begun but is far from full. It reaches 1 by the end of
    // the first second.
    EXPECT_THAT(Truck().SteerInput(), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.3f)));
    RunFor(0.9f);
    EXPECT_NEAR(Truck().SteerInput(), 1, 0.01f);
    Input::FeedKey(Key::D, false);
    RunFor(0.8f);
    // Compared exactly: a small rest would keep the truck drifting.
    EXPECT_EQ(Truck().SteerInput(), 0);

    Press(Key::C);
    EXPECT_EQ(PlayerCamera::Active()->GetMode(), PlayerCamera::Mode::Cab);
}

TEST_F(ProvingGroundTest, EveryLayoutSteersWhileAnotherFingerHoldsTheThrottle) {
    const auto centreOf = [](std::string_view name) { return Vec2(Control(name).GetTransform().Position()); };
    // In the order in which LAYOUT steps through the layouts, since the loop clicks it once after
    // each entry. Finger 1 steers while finger 0 stays on the throttle.
    const std::function<void()> steerRight[] = {
        [&] { Press(PointOn(Control("STEER RIGHT")), 1); },
        [&] { Input::FeedTilt(0.6f); },
        [&] {
            // Half a turn in two quarters. A single move to the opposite side would not tell which
            // way the wheel went.
            Press(centreOf("STEERING WHEEL") + Vec2{-120, 0}, 1);
            Move(centreOf("STEERING WHEEL") + Vec2{0, 120}, 1);
            Move(centreOf("STEERING WHEEL") + Vec2{120, 0}, 1);
        },
        [&] {
            Press(centreOf("JOYSTICK") + Vec2{100, 0}, 1);
        },
    };
    for (const auto& steer : steerRight) {
        // Back at x 0, so that the sideways distance below comes from this layout alone.
        PlaceAt({});
        Press(PointOn(Control("GAS")), 0);
        steer();
        RunFor(2);
        EXPECT_GT(Truck().SteerInput(), 0.95f);
        EXPECT_GT(Where().x, 0.3f);
        EXPECT_NEAR(std::stof(FindByName("Speed")->Require<Text>().GetText()), Truck().Speed(), 1);

        // Both fingers are lifted before the layout changes, so neither still holds a control that
        // is about to go.
        Release(0);
        Release(1);
        RunFor(0.1f);
        Click(Control("LAYOUT"));
        RunFor(1);
        EXPECT_EQ(Truck().ThrottleInput(), 0);
        // The tilt is fed as a value and not by a finger, so letting go does not clear it.
        EXPECT_TRUE(Truck().SteerInput() == 0 || FindByName("TILT")) << "only the tilt outlasts a release";
    }
}

TEST_F(ProvingGroundTest, TheSelectorBacksUpWithABeeperAndTheIgnitionSilencesAll) {
    const auto loopsHeard = [] {
        return std::ranges::count_if(Truck().Owner().GetComponentsInChildren<AudioSource>(),
                                     [](const AudioSource* source) { return source->loop && source->IsPlaying(); });
    };
    // One loop is heard at rest. Backing up brings the count to three, and switching off the
    // engine must silence them all.
    EXPECT_EQ(loopsHeard(), 1);
    GameEventSystem::TriggerGearSelected("Semi-Auto");
    Frames();
    Click(Control("GEAR"));
    Hold(Control("GAS"), 2);
    EXPECT_LT(Truck().ForwardSpeed(), -5);
    EXPECT_EQ(FindByName("Gear")->Require<Text>().GetText(), "R");
    EXPECT_EQ(loopsHeard(), 3);

    GameEventSystem::TriggerEngineToggled();
    RunFor(3);
    EXPECT_EQ(loopsHeard(), 0);
}

TEST_F(ProvingGroundTest, UpgradesAreFelt) {
    // Returns the seconds to pass a speed of 50 and the distance from there to a near stop. The
    // distance is read along z, so the truck has to drive straight ahead from where the scene puts
    // it.
    const auto measure = [this] {
        const float start = Time::Now();
        EXPECT_TRUE(HoldUntil(Key::Up, [] { return Truck().Speed() > 50; }));
        const float seconds = Time::Now() - start;
        const float brakedAt = Where().z;
        // Ends just before standstill, because holding Down any longer would set the truck
        // reversing.
        EXPECT_TRUE(HoldUntil(Key::Down, [] { return Truck().ForwardSpeed() < 1; }));
        return std::pair{seconds, Where().z - brakedAt};
    };
    const auto [stockSeconds, stockMetres] = measure();
    EXPECT_LT(stockMetres, 20);

    VehicleSaveData& saved = SaveManager::GetVehicleData(0);
    saved.powerStage = saved.brakesStage = 3;
    // The upgrades are in the save data, and a freshly loaded truck takes them up.
    Enter();
    const auto [tunedSeconds, tunedMetres] = measure();
    // The tuned truck must be over 10 percent quicker and stop in over 8 percent less: against a
    // stock 10 seconds and 15 metres, under 9 and under 13.8.
    EXPECT_LT(tunedSeconds, stockSeconds * 0.9f);
    EXPECT_LT(tunedMetres, stockMetres * 0.92f);
}

}  // namespace
