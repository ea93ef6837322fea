/*
 * Checks the addons that act at a mission's moments by spawning objects, switching objects and
 * effects, or offering a wrecked truck another chance. Each test attaches its addon to the
 * director's object and then lets time run, so that the addon sees the mission start. The
 * mission's single step ends when a test tells it to, which keeps the start and the success apart.
 */
#include "engine/motion/FeedbackPlayer.h"
#include "engine/scene/Time.h"
#include "game/hud/screens/ContinueWithRewardUI.h"
#include "game/steps/addons/MomentAddons.h"
#include "game/steps/addons/VehicleDamageReviveAddon.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/vehicles/VehicleDamageController.h"
#include "tests/game/mission/MissionTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture::MissionSystem;
using Vrell::UI::GamePlay::ContinueWithRewardUI;

namespace {

class AddonsTest : public MissionTest {
protected:
    ExternalTriggerStep& step = AddStep<ExternalTriggerStep>();
};

TEST_F(AddonsTest, SpawnedObjectsAppearOnTimeAndGoWithTheAddon) {
    const auto crate = Template::Of<SceneObject>("Crate", [](SceneObject&) {});
    Transform& point = SceneObject::Create("Point").GetTransform();
    point.SetPosition({1, 2, 3});
    auto& addon = director.Owner().AddComponent<Addons::ObjectSpawnMissionAddon>();
    // The first entry waits 2 s and goes below the point, the empty one is skipped, and the last
    // appears at once without a parent. That makes one object after 1.9 s and two after 2.1 s,
    // with the undelayed crate at index 0.
    addon.spawnOnStart = {{crate, point, true, true, {2, 2}}, {}, {crate, nullptr, true}};

    RunFor(1.9f);
    ASSERT_EQ(addon.SpawnedInstances().size(), 1u);
    RunFor(0.2f);
    const auto spawned = addon.SpawnedInstances();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0]->Parent(), nullptr);
    EXPECT_EQ(spawned[1]->Parent(), &point.Owner());
    EXPECT_EQ(spawned[1]->GetTransform().Position(), point.Position());

    // One crate is already gone when the addon is removed. The cleanup has to cope with that and
    // still take the other.
    spawned[0]->DestroyNow();
    addon.RemoveComponent();
    Frames(2);
    EXPECT_FALSE(spawned[1]);
}

TEST_F(AddonsTest, ObjectsAndEffectsFollowTheMissionsMoments) {
    SceneObject& flag = SceneObject::Create("Flag");
    flag.SetActive(false);
    // The null target comes first, so the flag changes only if empty entries are passed over.
    director.Owner().AddComponent<Addons::ObjectStateMissionAddon>().targets = {nullptr, flag};
    auto& effects = director.Owner().AddComponent<Addons::FeedbackPlayerMissionAddon>();
    effects.feedbackPlayer = Spawn<FeedbackPlayer>();
    effects.useDelay = true;

    RunFor(1.1f);
    EXPECT_TRUE(flag.IsActiveSelf());
    step.Proceed();
    RunFor(1.1f);
    EXPECT_FALSE(flag.IsActiveSelf());
    EXPECT_EQ(effects.feedbackPlayer->PlayCount(), 1);
}

TEST_F(AddonsTest, HitsOnAWreckBringNoSecondOffer) {
    AddScreens({BareView<ContinueWithRewardUI>()});
    director.Owner().AddComponent<Addons::VehicleDamageReviveAddon>().maxHits = 2;
    Frames(2);
    auto& damage = *VehicleDamageController::Instance();

    for (int wreck = 0; wreck < 2; ++wreck) {
        // The limit of 2 is reached at the second hit, and the remaining two strike a wreck. They
        // must neither add an offer nor put off the one that is due.
        for (int hit = 0; hit < 4; ++hit) {
            damage.hitCount();
            RunFor(0.4f);
        }
        // About 1.2 s after the decisive hit the game still runs. The offer stops time only within
        // the following second.
        EXPECT_EQ(Time::Scale(), 1);
        RunFor(1);
        EXPECT_EQ(Time::Scale(), 0);
        const auto offers = FindAll<ContinueWithRewardUI>();
        ASSERT_EQ(offers.size(), 1u);

        // Accepting lets time run again and closes the offer. The second pass of the loop shows
        // that the hits are then counted from zero.
        offers[0]->OnContinueClicked();
        RunFor(3);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(FindFirst<ContinueWithRewardUI>(), nullptr);
    }
}

}  // namespace
