/*
 * Checks small scene helpers one by one: reparenting, event drivers, triggers, the offline switch,
 * random words and the scene list. Tests about events wire them through Note, which appends a mark
 * to one string, so a single comparison covers which events fired, how often and in what order.
 * Some components are set up in a callback given to Spawn, because their first events or checks
 * come as soon as they wake.
 */
#include "engine/cameras/VirtualCamera.h"
#include "engine/platform/Device.h"
#include "engine/ui/text/ParticleText.h"
#include "game/utility/DeparentChildren.h"
#include "game/utility/EventDrivers.h"
#include "game/utility/ParticleTextRandomizerFeedback.h"
#include "game/utility/SceneHelpers.h"
#include "game/utility/SceneReferenceList.h"
#include "game/utility/TriggerEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;

namespace {

class SceneUtilitiesTest : public EngineTest {
protected:
    void Note(Signal<>& event, const char* mark) {
        event.Wire(&notebook, [this, mark] { heard += mark; });
    }
    // Moves the object and lets two frames pass, so that the triggers can notice it entering or
    // leaving.
    void Move(const Component& thing, const Vec3& position) {
        thing.GetTransform().SetPosition(position);
        Frames(2);
    }

    std::string heard;
    // Owner of the connections that Note makes. It is declared after heard and therefore destroyed
    // before it.
    Object notebook;
};

TEST_F(SceneUtilitiesTest, DeparentedChildrenKeepTheirPlaceInTheWorld) {
    SceneObject& group = SceneObject::Create("Group");
    // The quarter turn points each child's forward offset along x, so its world position is 10 + 1
    // = 11.
    group.GetTransform().SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    // Three children, because a loop over a list that shrinks as children leave could skip some of
    // them.
    const std::array children{&group.AddChild("A", kForward), &group.AddChild("B", kForward),
                              &group.AddChild("C", kForward)};
    group.AddComponent<DeparentChildren>();
    for (const SceneObject* child : children) {
        EXPECT_EQ(child->Parent(), nullptr);
        EXPECT_LT(glm::distance(child->GetTransform().Position(), Vec3(11, 0, 0)), 1e-4f);
    }
}

TEST_F(SceneUtilitiesTest, TheLifecycleDriverRaisesChosenMomentsAndNoDisableBeforeItsFirstFrame) {
    auto& driver = Spawn<LifecycleEventDriver>([this](LifecycleEventDriver& made) {
        made.activePhases = LifecyclePhase::Created | LifecyclePhase::AfterEveryFrame | LifecyclePhase::Disabled;
        Note(made.AwakeEvent, "created ");
        // Wired but not among the chosen phases, so this mark must stay out of the result.
        Note(made.StartEvent, "started ");
        Note(made.LateUpdateEvent, "late ");
        Note(made.DisableEvent, "disabled ");
    });
    // Switching off and on before the first frame must leave no "disabled" mark; the later switch,
    // after a frame, does.
    driver.SetEnabled(false);
    driver.SetEnabled(true);
    Frames();
    driver.SetEnabled(false);
    EXPECT_EQ(heard, "created late disabled ");
}

TEST_F(SceneUtilitiesTest, DelayedActionsComeOnTime) {
    auto& delayed = Spawn<DelayedEventPlay>();
    Note(delayed.toPlay, "x");
    delayed.PlayEventDelay(1);
    // The second request runs beside the first and does not replace it: one mark comes after 1
    // second, the other after 4.
    delayed.PlayEventDelay(4);
    // The camera joins after Deprioritize, which therefore has to find it later than its own
    // creation.
    auto& camera = Spawn<Deprioritize>().Owner().AddComponent<VirtualCamera>();
    camera.priority = 50;

    RunFor(3.9f);
    EXPECT_EQ(heard, "x");
    EXPECT_EQ(camera.priority, 50);
    RunFor(0.2f);
    EXPECT_EQ(heard, "xx");
    EXPECT_EQ(camera.priority, 0);
}

TEST_F(SceneUtilitiesTest, TriggerEventsTellThePlayerFromEverythingElse) {
    const Vec3 away{50, 0, 0};
    std::array<Collider*, 4> things{};
    // All four blocks start well outside the zone, which is 4 wide and centred on the origin.
    for (Collider*& thing : things) thing = &TestVehicles::AddBlock(away, Vec3{1});
    const auto [player, ignored, first, second] = things;
    player->Owner().tag = "Player";

    SceneObject& zone = TestVehicles::AddZone({}, Vec3{4}).Owner();
    auto& others = zone.AddComponent<OnTriggerEvent>([&](auto& made) { made.ignoreColliders = {things[1]}; });
    auto& players = zone.AddComponent<OnPlayerTriggerEvent>();
    Note(others.onEnterTrigger, "in ");
    Note(others.onExitTrigger, "empty ");
    Note(players.onEnterTrigger, "hello ");
    Note(players.onExitTrigger, "goodbye ");
    Frames();

    // Four blocks enter but "in" is heard twice: the player and the ignored block do not count.
    // "hello" is missing because ShouldInvoke is not yet set.
    for (const Collider* thing : things) Move(*thing, {});
    players.ShouldInvoke = true;
    // Nothing is heard here, since the second block is still inside; "empty" waits for the last
    // counted one to leave.
    Move(*first, away);
    Move(*player, away);
    Move(*second, away);
    EXPECT_EQ(heard, "in in goodbye empty ");
}

TEST_F(SceneUtilitiesTest, AnOnlineOnlyElementHidesItselfOffline) {
    SceneObject& banner = Spawn<NetworkReachabilityDisabler>([](auto&) { Device::Pretend().online = true; }).Owner();
    EXPECT_TRUE(banner.IsActiveSelf());
    Device::Pretend().online = false;
    // The connection is looked at when the object becomes active, so it is toggled once.
    // SetActive(true) then ends with the object inactive again.
    banner.SetActive(false);
    banner.SetActive(true);
    EXPECT_FALSE(banner.IsActiveSelf());
}

TEST_F(SceneUtilitiesTest, RandomWordsReplaceOnlyDynamicText) {
    auto& words = Spawn<ParticleText>([](ParticleText& made) { made.text = "OLD"; });
    auto& player = Spawn<FeedbackPlayer>();
    auto& feedback = player.Add<ParticleTextRandomizerFeedback>();
    feedback.particleTexts = {words};
    feedback.singleText = "SINGLE";
    feedback.stringCollection = std::make_shared<StringCollectionSO>();
    player.PlayFeedbacks();
    EXPECT_EQ(words.text, "OLD") << "an empty collection gives no word";

    // With one word in the list, the random choice has a known result.
    feedback.stringCollection->strings = {"OUCH"};
    words.isDynamic = false;
    player.PlayFeedbacks();
    EXPECT_EQ(words.text, "OLD");
    EXPECT_EQ(Logged("not set to dynamic text"), 1);

    words.isDynamic = true;
    player.PlayFeedbacks();
    player.PlayFeedbacks();
    // The replaced word's objects are counted only after a frame, which gives their removal time
    // to take effect.
    Frames();
    EXPECT_EQ(words.text, "OUCH");
    EXPECT_EQ(words.GetTransform().Children().size(), 1u) << "the earlier word is cleared";
}

TEST_F(SceneUtilitiesTest, ASceneListAnswersNothingOutsideItself) {
    const SceneReferenceList list({{"Port", "Docks"}, {"Port", "Harbour"}});
    // Two entries share this label, and the first one wins.
    EXPECT_EQ(list.GetSceneNameByLabel("Port"), "Docks");
    EXPECT_EQ(list.GetSceneNameByIndex(1), "Harbour");
    // Labels are case-sensitive, and with two entries the valid indices are 0 and 1.
    EXPECT_FALSE(list.GetSceneNameByLabel("port") || list.GetSceneNameByIndex(-1) || list.GetSceneNameByIndex(2));
}

}  // namespace
