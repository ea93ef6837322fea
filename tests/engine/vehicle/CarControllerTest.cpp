/*
 * Drives a simulated truck and checks speeds, positions, gears and contacts. Tests usually call
 * Start, set car->input or let Cruise and Reach work the pedals, and then compare the result with
 * bounds wide enough for a physics simulation. Speeds are in km/h and lengths in metres, with z
 * pointing forwards. A callback given to Cruise runs during the drive, so it catches a brief fault
 * that the final state would hide. The last test covers the registry of player vehicles instead of
 * driving.
 */
#include "engine/scene/Time.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "tests/engine/vehicle/DrivingTest.h"

using namespace Engine;
using namespace TestVehicles;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using CarControllerTest = DrivingTest;

TEST_F(CarControllerTest, StandsStillOnASlopeAndPullsAwayWithoutRollingBack) {
    Start(0.1f);
    // Lets the suspension settle first, so that sinking onto the wheels is not taken for creeping
    // downhill.
    RunFor(2);
    const Vec3 parked = Position();
    RunFor(30);
    EXPECT_LT(glm::distance(Position(), parked), 0.01f);
    // Checked during the whole start, because a roll back of more than 5 cm would be made up again
    // within 5 seconds.
    Cruise(20, 5, [&] { ASSERT_GT(Position().z, parked.z - 0.05f); });
    EXPECT_GT(car->ForwardSpeed(), 15);
}

TEST_F(CarControllerTest, ShiftsUpToItsTopSpeedAndStopsFromFiftyWithinTwentyMetres) {
    Start();
    RunFor(1);
    EXPECT_NEAR(Position().y, 0, 0.005f);
    ASSERT_TRUE(Reach(80, 13));
    Cruise(300, 25);
    // Accepts a final speed from 4 below maxSpeed up to maxSpeed itself.
    EXPECT_NEAR(car->Speed(), car->maxSpeed - 2, 2);
    EXPECT_EQ(car->Gear(), car->gearCount);
    EXPECT_NEAR(Position().x, 0, 1);

    ASSERT_TRUE(BrakeToAStop());
    ASSERT_TRUE(Reach(50));
    const Vec3 from = Position();
    ASSERT_TRUE(BrakeToAStop());
    // 50 km/h is 13.9 m/s, so stopping in 20 m takes a mean deceleration of about 4.8 m/s².
    EXPECT_LT(glm::distance(Position(), from), 20);
    EXPECT_THAT(contacts->Take(), IsEmpty());
}

TEST_F(CarControllerTest, ATapOnTheThrottleCreepsAndComesToRest) {
    Start();
    car->input.throttle = 1;
    RunFor(0.4f);
    car->input.throttle = 0;
    EXPECT_LT(car->Speed(), 4);
    RunFor(3);
    EXPECT_LT(car->Speed(), 0.05f);
    // The tap must move the truck forwards by 0.1 to 0.9 m: neither nothing nor a long coast.
    EXPECT_NEAR(Position().z, 0.5f, 0.4f);
}

TEST_F(CarControllerTest, LeansButStaysUprightInAFullLockSwerve) {
    // Only the first entry spells out std::pair, because it fixes the element type of the list
    // that the other braces convert to.
    for (const auto& [chassis, kmh] :
         {std::pair{Chassis::TwoAxles, 60.0f}, {Chassis::ThreeAxles, 60}, {Chassis::TwoAxles, 110}}) {
        Relaunch();
        Start(0, chassis);
        ASSERT_TRUE(Reach(kmh));
        float lean = 0;
        float drift = 0;
        for (const float steer : {1.0f, -1.0f, 1.0f}) {
            car->input.steer = steer;
            const float heading = Yaw(*car);
            Cruise(kmh, 2.5f, [&] {
                lean = std::max(lean, Tilt(*car));
                // The angle between where the truck travels and where it points; a slide would
                // make it grow.
                drift = std::max(drift, Angle(car->Body().Velocity(), car->GetTransform().Forward()));
            });
            // Multiplying by the steering sign turns a left turn positive too, so one bound serves
            // both directions.
            EXPECT_GT(DeltaAngle(heading, Yaw(*car)) * steer, 5);
        }
        // Bounded on both sides, 1 to 6 degrees: a body that does not lean at all is as wrong as
        // one about to tip.
        EXPECT_NEAR(lean, 3.5f, 2.5f);
        EXPECT_LT(drift, 8);
    }
}

TEST_F(CarControllerTest, EveryChassisTurnsTheCircleThatItsLockPromises) {
    for (const Chassis chassis : {Chassis::TwoAxles, Chassis::ThreeAxles, Chassis::RearSteered}) {
        Relaunch();
        Start(0, chassis);
        car->input.steer = 1;
        // Walking pace keeps the tyres from slipping sideways, which would widen the circle beyond
        // what the geometry gives.
        Cruise(6, 5);
        // Radius is speed over yaw rate, with km/h turned into m/s first: 6 km/h is 1.67 m/s, and
        // at 0.2 rad/s that would be a circle of 8.3 m.
        const float radius = car->ForwardSpeed() / kKmhPerMetrePerSecond / car->Body().AngularVelocity().y;
        EXPECT_NEAR(radius, car->Wheelbase() / std::tan(glm::radians(car->maxSteerAngle)), 0.6f);
    }
}

TEST_F(CarControllerTest, WheelsAreShownSteeringAndRolling) {
    Start();
    car->input.steer = 1;
    const WheelCollider& inner = *car->Wheel(WheelCorner::FrontRight);
    const WheelCollider& rear = *car->Wheel(WheelCorner::RearLeft);
    RunFor(1);
    // In a right turn the right wheel runs on the smaller circle and has to steer more sharply
    // than the left one.
    EXPECT_GT(inner.hub->LocalEulerAngles().y, car->Wheel(WheelCorner::FrontLeft)->hub->LocalEulerAngles().y + 5);
    car->input.steer = 0;
    RunFor(1);
    const float from = rear.hub->Position().z;
    Cruise(2, 1);
    const Vec3 top = rear.tyre->Up();
    // Angle times radius is the distance rolled, measured from the tyre standing upright. atan2
    // wraps after half a turn, so the drive is kept short: 2 km/h for a second is about 0.56 m.
    EXPECT_NEAR(std::atan2(top.z, top.y) * rear.radius, rear.hub->Position().z - from, 0.03f);
}

TEST_F(CarControllerTest, LandsARampJumpOnItsWheels) {
    Start();
    AddBlock({0, 0.8f, 150}, {8, 0.5f, 12}, Euler(-12, 0, 0));
    float highest = 0;
    float tilt = 0;
    Cruise(70, 19, [&] {
        // Counts height only while no wheel is on the ground. The ramp's upper edge is about 0.8 +
        // 1.25 + 0.24 = 2.3 m high, so more than 2.5 means a real flight.
        highest = std::max(highest, car->IsGrounded() ? 0 : Position().y);
        tilt = std::max(tilt, Tilt(*car));
    });
    EXPECT_GT(highest, 2.5f);
    EXPECT_LT(tilt, 25);
    EXPECT_LT(Tilt(*car), 1);
    EXPECT_NEAR(Yaw(*car), 0, 5);
    EXPECT_GT(car->ForwardSpeed(), 60);
}

TEST_F(CarControllerTest, BottomingOutOnAMeshRampDoesNotCatchOnItsSeams) {
    Start();
    car->maxSpeed = 200;
    car->engineTorque = 4000;
    ASSERT_TRUE(Reach(170, 60));
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    // `i` is both the index of a pair's left vertex and its distance up the slope in metres. Eight
    // pairs 2 m apart make seven strips of two triangles, 14 m long at 15 degrees.
    for (std::uint32_t i = 0; i < 16; i += 2) {
        const Vec3 middle = Flat(Position()) + kForward * 20.0f + Euler(-15, 0, 0) * kForward * static_cast<float>(i);
        vertices.insert(vertices.end(), {middle - kRight * 5.0f, middle + kRight * 5.0f});
        if (i > 0) indices.insert(indices.end(), {i - 2, i, i - 1, i - 1, i, i + 1});
    }
    SceneObject::Create("Ramp").AddComponent<MeshCollider>().SetMesh(vertices, indices);
    // Catching on a seam would show as a sudden loss of speed, so the speed is checked throughout.
    Cruise(170, 5, [&] { ASSERT_GT(car->Speed(), 100); });
    EXPECT_NEAR(Yaw(*car), 0, 15);
}

TEST_F(CarControllerTest, MountsAKerbWithoutAHitOrAHop) {
    Start();
    // The block is centred on the ground, so its top is 0.36 / 2 = 0.18 high. Turned by 20
    // degrees, it meets the wheels one after another.
    AddBlock({0, 0, 30}, {60, 0.36f, 40}, Euler(0, 20, 0));
    Cruise(10, 8, [&] { ASSERT_LT(Position().y, 0.26f); });
    EXPECT_NEAR(Position().y, 0.18f, 0.02f);
    EXPECT_THAT(contacts->Take(), IsEmpty());
}

TEST_F(CarControllerTest, AtTwoHundredMissesNoCheckpointAndPassesNoWall) {
    for (const bool meshWall : {false, true}) {
        Relaunch();
        Start();
        car->maxSpeed = 210;
        car->engineTorque = 9000;
        ASSERT_TRUE(Reach(200));
        const Vec3 wall = Position() + Vec3{0, 0, 40};
        // Stands 20 m before the wall and is 0.2 m deep. At 200 km/h the truck covers 1.1 m in a
        // fiftieth of a second, so comparing positions alone could skip both the zone and the thin
        // wall.
        ContactLog& checkpoint = AddZone(wall - Vec3{0, -3, 20}, {10, 2, 0.2f}).Owner().AddComponent<ContactLog>();
        if (meshWall) {
            SceneObject::Create("Wall").AddComponent<MeshCollider>().SetMesh(
                {wall + Vec3{-40, -1, 0}, wall + Vec3{40, -1, 0}, wall + Vec3{0, 20, 0}}, {0, 1, 2});
        } else {
            AddBlock(wall + kUp, {40, 2, 0.1f});
        }
        RunFor(4);
        EXPECT_THAT(checkpoint.Take(), ElementsAre("enter Test truck", "exit Test truck"));
        EXPECT_LT(Position().z, wall.z - 2);
    }
}

TEST_F(CarControllerTest, AScrapeAlongAWallIsOneHitForEachPartOfTheTruck) {
    Start();
    // The near face is at x 2, and the slight steering to the right keeps the truck pressed
    // against it.
    AddBlock({2.5f, 1, 60}, {1, 2, 140});
    car->input.steer = 0.15f;
    Cruise(25, 12);
    EXPECT_GT(Position().z, 40);
    const auto heard = contacts->Take();
    // Twelve seconds of rubbing may report one or two hits, not a new one for every moment of
    // contact.
    EXPECT_THAT(heard, testing::Contains("hit Block").Times(testing::AllOf(testing::Ge(1), testing::Le(2))));
}

TEST_F(CarControllerTest, KnocksAConeAsideWithoutSlowing) {
    Start();
    RigidBody& cone = AddCrate({0.5f, 0.38f, 40}, {0.4f, 0.75f, 0.4f}, 5);
    Cruise(30, 9);
    EXPECT_THAT(contacts->Take(), testing::Contains("hit Crate"));
    EXPECT_GT(cone.Position().z, 41);
    // The cone must be pushed along the road and not down through it.
    EXPECT_GT(cone.Position().y, 0);
    EXPECT_GT(car->Speed(), 28);
}

TEST_F(CarControllerTest, GearChoiceDecidesWhoReversesAndWhoShifts) {
    Start();
    car->input.brake = 1;
    RunFor(3);
    EXPECT_LT(car->ForwardSpeed(), -8);
    // From a standstill the brake pedal drives backwards here, so it must not count as braking at
    // the same time.
    EXPECT_EQ(car->BrakeInput(), 0);
    // Assigning a whole new input also lets go of the brake.
    car->input = {.throttle = 1};
    RunFor(3);
    EXPECT_GT(car->ForwardSpeed(), 8);

    PlayerVehicles::ApplyGearChoice("Semi-Auto");
    car->input = {.brake = 1};
    RunFor(4);
    // With this choice the same pedal only stops the truck; reversing has to be selected.
    EXPECT_LT(car->Speed(), 0.1f);
    car->input = {.throttle = 1, .selectReverse = true};
    RunFor(8);
    EXPECT_NEAR(car->ForwardSpeed(), -car->maxReverseSpeed, 1);

    PlayerVehicles::ApplyGearChoice("Manual");
    car->input.selectDrive = true;
    RunFor(8);
    // The throttle is still down from before. Without a request the truck stays in first gear at
    // the top of its revs.
    EXPECT_EQ(car->Gear(), 1);
    EXPECT_GT(car->Revs(), 0.95f);
    const float inFirst = car->ForwardSpeed();
    car->input.gearUp = true;
    RunFor(4);
    // gearUp is set once and left alone for 4 seconds, so one request must mean one shift and not
    // a run through the gears.
    EXPECT_EQ(car->Gear(), 2);
    EXPECT_GT(car->ForwardSpeed(), inFirst + 10);
}

TEST_F(CarControllerTest, GoesNowhereWithoutControlEngineOrFuel) {
    Start();
    ASSERT_TRUE(Reach(30));
    // The throttle stays down from here on, so each stop below comes from the lost control or
    // engine and not from the pedal.
    car->input.throttle = 1;
    car->canControl = false;
    RunFor(3);
    EXPECT_LT(car->Speed(), 0.1f);

    car->canControl = true;
    car->KillEngine();
    RunFor(2);
    EXPECT_LT(car->Speed(), 0.1f);
    EXPECT_LT(car->Rpm(), 1);

    car->fuel = 0.02f;
    car->StartEngine();
    EXPECT_TRUE(RunUntil([&] { return !car->IsEngineRunning(); }));
    EXPECT_GT(car->Speed(), 5);
    // With the tank empty, starting again must have no effect.
    car->StartEngine();
    EXPECT_FALSE(car->IsEngineRunning());
}

TEST_F(CarControllerTest, RidesOnAMovingDeck) {
    Start();
    RigidBody& deck = AddCrate({0, 1, 0}, {10, 0.5f, 10}, 1);
    deck.isKinematic = true;
    // The deck is 0.5 thick around y 1, so its top is at 1.25.
    car->GetTransform().SetPosition({0, 1.25f, 0});
    for (int frame = 0; frame < 250; ++frame) {
        // The pace builds up over 50 frames, so the truck is not jerked from rest. In all, the
        // deck moves about 4.5 m sideways and forwards and 1.1 m up, and the truck may slip by 5
        // cm.
        const float pace = Clamp01(static_cast<float>(frame) / 50);
        deck.GetTransform().SetPosition(deck.Position() + Vec3{0.02f, 0.005f, 0.02f} * pace);
        Frames();
    }
    EXPECT_LT(glm::distance(Position(), deck.Position() + kUp * 0.25f), 0.05f);
}

TEST_F(CarControllerTest, RegistryAnnouncesEachPlayerVehicleOnce) {
    std::vector<std::string> heard;
    PlayerVehicles::vehicleChanged.Subscribe([&] { heard.emplace_back("changed"); });
    PlayerVehicles::playerSpawned.Subscribe([&] { heard.emplace_back("spawned"); });
    CarController& first = SpawnTruck();
    first.input.throttle = 1;
    CarController& second = PlayerVehicles::Spawn(Truck(), {10, 0, 0}, {}, {false, false, false});
    // Spawned with its options off, the second truck must not take over from the first.
    EXPECT_EQ(PlayerVehicles::Active(), &first);
    EXPECT_FALSE(second.canControl || second.IsEngineRunning());

    PlayerVehicles::Register(second);
    PlayerVehicles::Register(second);
    // The vehicle that is replaced has its input cleared, or it would drive on with the throttle
    // down.
    EXPECT_EQ(first.input.throttle, 0);
    second.Owner().DestroyNow();
    EXPECT_EQ(PlayerVehicles::Active(), nullptr);
    // Registering the second truck twice is announced once. Its destruction adds only "changed",
    // and the first truck does not become active again.
    EXPECT_THAT(heard, ElementsAre("changed", "spawned", "changed", "spawned", "changed"));
    EXPECT_THROW(PlayerVehicles::Spawn(BoxTrailer(), {}, {}), AbsentError);
    // A failed spawn must not leave the half-made trailer in the scene.
    EXPECT_EQ(FindByName("Test trailer"), nullptr);
}

}  // namespace
