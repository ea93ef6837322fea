/*
 * Tests the machines a player works through sliders, the loads they carry, and the joystick and
 * vehicle tester around them. A control step opens the machine panel, which deals the machine's
 * axes out to slider slots and passes their values on as axis input. Load tests need no panel:
 * they jump a claw from place to place and watch what the load does. Zones carry the same text as
 * name and tag because some loads look for one and some for the other. Expected positions come
 * from speed times held time, or from a limit.
 */
#include "engine/platform/Screen.h"
#include "game/hud/VehicleTester.h"
#include "game/hud/widgets/FourDirectionalJoystick.h"
#include "game/machines/Loads.h"
#include "game/machines/MachineAxis.h"
#include "game/steps/vehicles/MachineControlSteps.h"
#include "tests/game/machines/MachineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace {

/// A machine that tells which of its axes moved last.
class Probe : public Component, public IInteractiveVehicle {
public:
    std::vector<AxisControlDescriptor> axes;
    std::string moved;

    VehicleControlConfig GetControlConfig() const override { return {axes}; }
    void SetAxisInput(const std::string& controlId, float value) override {
        // Zeros are ignored, so resetting a slider does not wipe out or replace the axis that a
        // test is waiting for.
        if (value != 0) moved = controlId;
    }
};

class MachinesTest : public MachineTest {
protected:
    static staticCraneController& TowerCrane() {
        // Parts, speeds and limits are filled in while the crane is being made, before it runs. A
        // test can work out its moves from them: 2 a second for the slide and the rope.
        return Spawn<staticCraneController>([](auto& crane) {
            crane.rotationBody = Part(crane);
            crane.slidingBody = Part(crane);
            crane.rope = Part(crane);
            crane.rotationSpeed = 30;
            crane.slidingSpeed = crane.ropeMovementSpeed = 2;
            crane.slidingBodyFarLimit = 3;
            crane.ropeUpLimit = 1;
            crane.ropeDownLimit = 50;
        });
    }
    const UI::GamePlay::HUD::BidirectionalJoystickSlider& Slot(int slot) const {
        return *screens->FindWindow<MachinePanel>()->controlSliders.at(slot);
    }

    static SceneObject& Zone(float x, const std::string& nameAndTag) {
        SceneObject& zone = TestVehicles::AddZone({x, 0, 0}, Vec3{1}).Owner();
        zone.name = zone.tag = nameAndTag;
        return zone;
    }
    // A jump skips the space between, so frames run on both sides of it: before, to let earlier
    // contacts and new objects settle, and after, to let the contact at the new place be noticed.
    void Bring(const SceneObject& object, float x) {
        Frames(2);
        object.GetTransform().SetPosition({x, 0, 0});
        Frames(3);
    }
    /// A claw fetches the load from x = 0 and carries it to a destination at x = 20.
    void ExpectCarried(const Component& load, const std::function<void(SceneObject&)>& dressClaw = {}) {
        SceneObject& claw = Zone(-10, "Claw");
        claw.AddChild("ContainerParent");
        // Runs after the claw is complete and before it moves, so a test can hang it under a
        // controller in time.
        if (dressClaw) dressClaw(claw);
        Zone(20, "Bay");
        Bring(claw, 0.5f);
        Bring(claw, 10);
        EXPECT_NEAR(load.GetTransform().Position().x, 10, 0.01f);
        Bring(claw, 19.6f);
        Bring(claw, 40);
        EXPECT_NEAR(load.GetTransform().Position().x, 20, 0.01f);
    }
};

TEST_F(MachinesTest, TheTowerCraneFollowsItsSlidersButNotWhilePausedOrAfterItsPanelHasGone) {
    auto& crane = TowerCrane();
    auto& step = AddStep<StaticCraneControlStep>();
    step.craneController = crane;
    step.allowRotation = false;
    RunFor(0.5f);
    // Slot 1 belongs to the rotation, which the step does not allow, so the slot is hidden and not
    // just dead.
    EXPECT_FALSE(Slot(1).Owner().IsActiveSelf());

    Pull(Slot(2), 1);
    RunFor(2);
    Release();
    // Two seconds at 2 a second would reach 4; the far limit stops the slide at exactly 3.
    EXPECT_EQ(crane.slidingBody->LocalPosition().z, 3);
    RunFor(1);
    EXPECT_EQ(Slot(2).Slider().Value(), 0);

    Pull(Slot(0), 1);
    RunFor(1);
    Time::SetScale(0);
    // Lets the change of scale take effect before the length is read.
    Frames();
    const float paused = crane.rope->LocalScale().y;
    // The rope starts at 1 and grows by 2 in the second it is pulled.
    EXPECT_NEAR(paused, 3, 0.1f);
    RunFor(1);
    EXPECT_EQ(crane.rope->LocalScale().y, paused);

    Time::SetScale(1);
    // The slider is still held at its end when its panel goes. Without a last zero from the panel
    // the crane would keep the old input and the rope would run on.
    screens->PopInstant();
    RunFor(1);
    EXPECT_EQ(crane.rope->LocalScale().y, paused) << "the pointer is still down";

    crane.resetCrane();
    RunFor(2);
    EXPECT_NEAR(crane.rope->LocalScale().y, 1, 0.05f);
    EXPECT_NEAR(crane.slidingBody->LocalPosition().z, 0, 0.05f);
}

TEST_F(MachinesTest, AnAxisWithoutItsSlotTakesAFreeOneAndIsZeroedThere) {
    // Leaves the panel without the slot this crane's travel axis asks for. It has to be set before
    // the step opens the panel.
    slotCount = 2;
    auto& crane = Spawn<PortCraneQDXController>();
    crane.craneMoveSpeed = 2;
    // No limit can then hide a wrong distance or stop the crane early.
    crane.useRangeLimits = false;
    crane.craneMovingSoundLoop = Part(crane).Owner();
    auto& step = AddStep<PortCraneControlStep>();
    step.craneController = crane;
    step.allowSliding = false;
    RunFor(0.5f);

    Pull(Slot(1), -1);
    RunFor(1);
    // Pull -1 at speed 2 for one second.
    EXPECT_NEAR(crane.GetTransform().Position().z, -2, 0.1f);
    EXPECT_TRUE(crane.craneMovingSoundLoop->IsActiveSelf());

    // The slider is still pulled here, so what stops the crane and its sound is the disarming, not
    // a missing input.
    crane.completeOperation();
    const Vec3 disarmed = crane.GetTransform().Position();
    RunFor(1);
    EXPECT_EQ(crane.GetTransform().Position(), disarmed);
    EXPECT_FALSE(crane.craneMovingSoundLoop->IsActiveSelf());
    // The reset must go to the slot the axis was given, not to the one it asked for.
    screens->FindWindow<MachinePanel>()->ResetInputs();
    EXPECT_EQ(Slot(1).Slider().Value(), 0);
}

TEST_F(MachinesTest, AnAxisTakesItsSlotUnlessAnEarlierOneHasItOrElseTheLowestFreeOne) {
    const auto axis = [](const std::string& id, int slot) { return MachineAxis::Slider(id, id, slot); };
    // First case: a has slot 1, so b appears nowhere although slot 2 stays free, and c, which asks
    // for none, gets 0. Second: slot 7 does not exist, so c takes the free 2. Third: b, c and d
    // get the slots they name before the free ones are dealt, which leaves none for a, although it
    // comes first, nor for e.
    const std::vector<std::pair<std::vector<AxisControlDescriptor>, std::vector<std::string>>> cases{
        {{axis("a", 1), axis("b", 1), axis("c", -1)}, {"c", "a", ""}},
        {{axis("a", -1), axis("b", 1), axis("c", 7)}, {"a", "b", "c"}},
        {{axis("a", 5), axis("b", 0), axis("c", 1), axis("d", 2), axis("e", -1)}, {"b", "c", "d"}},
    };
    auto& machine = Spawn<Probe>();
    auto& panel = *screens->Push<MachinePanel>();
    for (const auto& [axes, bySlot] : cases) {
        machine.axes = axes;
        panel.Setup(&machine);
        for (int slot = 0; slot < 3; ++slot) {
            // Cleared for each slot, so an answer from the slot before cannot pass for this one.
            machine.moved.clear();
            Slot(slot).Slider().SetValue(0.5f);
            EXPECT_EQ(Slot(slot).Owner().IsActiveSelf(), !bySlot[slot].empty()) << "slot " << slot;
            EXPECT_EQ(machine.moved, bySlot[slot]) << "slot " << slot;
        }
    }
}

TEST_F(MachinesTest, ForksMoveInProportionOnceArmedAndStopOnTheirLimit) {
    auto& forklift = Spawn<ForkliftController>();
    forklift.forks = Part(forklift, {0, 1, 0});
    forklift.operationSpeed = 0.01f;
    forklift.forkUpperLimit = 2;
    // Given before the forklift is armed: it moves nothing for now but is kept and acts once
    // Initiate is called.
    forklift.SetAxisInput("forks", 0.5f);
    RunFor(1);
    EXPECT_EQ(forklift.forks->LocalPosition().y, 1);
    forklift.Initiate();
    RunFor(1);
    // Positive input lowers the forks. Half of 0.01 is 0.005 a step, and 60 steps a second take
    // them from 1 to 0.7.
    EXPECT_NEAR(forklift.forks->LocalPosition().y, 0.7f, 0.01f);

    AddStep<ForkliftControlStep>().forkliftController = forklift;
    // Time has already been running when this step is added, so it is started by hand.
    director.steps->back()->StartStep();
    RunFor(0.5f);
    Pull(Slot(0), -1);
    // Full pull lifts by 0.6 a second, 1.8 in three, which is more than the way from 0.7 to the
    // limit of 2.
    RunFor(3);
    EXPECT_EQ(forklift.forks->LocalPosition().y, 2);
}

TEST_F(MachinesTest, APalletIsCarriedByAClawWithOrWithoutAController) {
    for (const bool controlled : {false, true}) {
        auto& pallet = Zone(0, "Load").AddComponent<ForkliftPickup>();
        pallet.tagOfClaw = "Claw";
        pallet.tagOfDestination = "Bay";
        Note(pallet.onPickup, "up");
        Note(pallet.onDrop, "down");
        ExpectCarried(pallet, [&](SceneObject& claw) {
            if (!controlled) return;
            auto& controller = Spawn<Werk_Controller>();
            // The pallet finds the controller through the claw's parents, so the claw has to hang
            // under it before the first contact.
            claw.GetTransform().SetParent(&controller.GetTransform());
            Note(controller.onPickupObject, "picked");
            Note(controller.onDropObject, "dropped");
        });
        if (controlled) {
            // The order matters: the pallet speaks before the controller, both when picked up and
            // when dropped.
            EXPECT_THAT(TakeHeard(), testing::ElementsAre("up", "picked", "down", "dropped"));
        } else {
            EXPECT_THAT(TakeHeard(), testing::ElementsAre("up", "down"));
        }
        // Takes the pallet together with whatever it now hangs from, so that the second round
        // starts with a fresh load.
        pallet.GetTransform().Root().Owner().DestroyNow();
    }
}

TEST_F(MachinesTest, ACraneLoadIsCarriedAndHidesItsDestination) {
    auto& load = Zone(0, "Load").AddComponent<CranePickable>();
    load.tagOfClaw = "Claw";
    load.tagOfDestination = "Bay";
    // The load ends at x = 20, so this is not added to the bay's own 20, which would put it at 40.
    load.OffsetPlacement = {20, 0, 0};
    ExpectCarried(load);
    EXPECT_EQ(FindByName("Bay"), nullptr);
}

TEST_F(MachinesTest, AContainerIsSetDownOnlyAfterItWasPickedUp) {
    auto& container = Zone(0, "Load").AddComponent<PortCraneQDXPickable>();
    container.objNameToCheckWhenPickup = "Claw";
    container.objNameToCheckWhenDroped = "Bay";
    Note(container.onDropEvent, "down");
    // A destination that touches the container before any claw did must not count as a delivery.
    // It is removed afterwards, so that the one at x = 20 is the sole bay left.
    SceneObject& early = Zone(5, "Bay");
    Bring(early, 0);
    EXPECT_TRUE(heard.empty());
    early.DestroyNow();
    ExpectCarried(container);
    // Staying in contact with the bay must not report the drop again.
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(MachinesTest, TheJoystickStaysInItsCircleAndReturns) {
    auto& stick = AddControl<UI::GamePlay::HUD::FourDirectionalJoystick>(Canvas::Create("Canvas"), 0);
    stick.background = stick.Require<RectTransform>();
    stick.handle = stick.background->AddChild("Handle");
    Frames();
    Pull(stick, -1);
    EXPECT_NEAR(stick.InputValue.x, -1, 0.001f);
    // The pointer is 400 to the left, but the handle stops at 100 and the input at -1.
    EXPECT_NEAR(stick.handle->AnchoredPosition().x, -100, 0.1f);
    Release();
    RunFor(1);
    EXPECT_EQ(stick.handle->AnchoredPosition(), Vec2{});
}

TEST_F(MachinesTest, TheTesterSwapsVehicleAndPanelByKeyAndByItsDebugButtons) {
    const auto crane = Template::Of<staticCraneController>("Crane", [](auto&) {});
    const auto forklift = Template::Of<ForkliftController>("Forklift", [](auto&) {});
    // The list is set after the tester is spawned, so the first vehicle must not be made before
    // the frames that follow.
    Spawn<Testing::VehicleTester>().testVehicles = {{"Crane", crane, Testing::TesterVehicleType::Crane},
                                                    {"Forklift", forklift, Testing::TesterVehicleType::Forklift}};
    RunFor(0.5f);
    EXPECT_EQ(screens->Count(), 1);
    Press(Key::Left);
    EXPECT_EQ(FindByName("Crane"), nullptr);
    // Checked right after the key: the crane and its panel must go together, with no panel left
    // for a vehicle that is gone.
    EXPECT_EQ(screens->Count(), 0);

    // Debug buttons are not controls that can be looked up, so this is a fixed point 78 below the
    // top of the screen. It has to move with their layout.
    const Vec2 nextButton{150, Screen::Size().y - 78};
    Click(nextButton);
    Frames();
    EXPECT_EQ(FindByName("Forklift"), nullptr);
    // Next undoes the step back made with the left key, so the crane returns, with a single panel.
    EXPECT_NE(FindByName("Crane"), nullptr);
    EXPECT_EQ(screens->Count(), 1);
}

}  // namespace
