/*
 * Tests that hub events start the right feedback and that a chat message is built and shown. The
 * fixture's manager listens to the hub, and each feedback under test is a stand-alone player whose
 * action leaves a trace in a shared list or set. Triggering events and then reading that trace
 * shows which effects ran, in which order, and which were stopped.
 */
#include <set>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/events/GameEventSystem.h"
#include "game/feedback/GlobalFeedbackManager.h"
#include "game/feedback/PassengerMsgsController.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using Hub = Vrell::UI::GameEventSystem;
using testing::ElementsAre;

namespace {

class FeedbackTest : public EngineTest {
protected:
    FeedbackPlayer& Noting(const std::string& word) {
        auto& player = Spawn<FeedbackPlayer>();
        // The action holds its own share of the list, so the list stays valid for as long as the
        // player does, whatever the order of teardown.
        player.AddAction([heard = heard, word] { heard->push_back(word); });
        return player;
    }

    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    LevelArchitecture::GlobalFeedbackManager& manager = Spawn<LevelArchitecture::GlobalFeedbackManager>();
};

TEST_F(FeedbackTest, EventsChooseTheirEffectByTheirArguments) {
    manager.triggerObjectiveStepFeedback = Noting("zone");
    manager.externalTriggerStepFeedback = Noting("signal");
    manager.purchaseSuccessFeedback = Noting("till");
    manager.headlightsOffFeedback = Noting("dark");
    manager.seatbeltOnFeedback = Noting("belt");

    // The first argument stays the same, so only the second can pick the effect. The delay step
    // has none and adds no word.
    for (const char* type : {"ExternalTriggerStep", "DelayStep", "TriggerObjectiveStep"})
        Hub::TriggerMissionStepCompleted("TriggerObjectiveStep", type);
    Hub::TriggerVehicleUpgraded();
    // The first pass turns both on and adds just "belt"; the second turns both off and adds just
    // "dark".
    for (const bool isOn : {true, false}) {
        Hub::TriggerHeadlightsToggled(isOn);
        Hub::TriggerSeatbeltStateChanged(isOn);
    }
    // A disabled manager has to stop listening, so the purchase that follows must add nothing.
    manager.SetEnabled(false);
    Hub::TriggerVehiclePurchased();

    EXPECT_THAT(*heard, ElementsAre("signal", "zone", "till", "belt", "dark"));
}

TEST_F(FeedbackTest, OnlyOneIndicatorTicksAtATime) {
    const auto ticking = std::make_shared<std::set<char>>();
    const auto tick = [&](char side) -> FeedbackPlayer& {
        auto& player = Spawn<FeedbackPlayer>();
        // The first action runs on start and the second on stop, so the set always shows which
        // sides are ticking now.
        player.AddAction([=] { ticking->insert(side); }, [=] { ticking->erase(side); });
        return player;
    };
    manager.indicatorLeftFeedback = tick('L');
    manager.indicatorRightFeedback = tick('R');

    Hub::TriggerIndicatorLeft();
    Hub::TriggerIndicatorRight();
    // Starting the right side has to stop the left one, or both letters would be in the set.
    EXPECT_THAT(*ticking, ElementsAre('R'));
    Hub::TriggerIndicatorsOff();
    EXPECT_TRUE(ticking->empty());
}

TEST_F(FeedbackTest, AChatMessageShowsTheDriversPortraitAndScrollsIntoView) {
    auto& chat = Spawn<PassengerMsgsController>();
    chat.driverProfileIcon = {std::make_shared<Sprite>()};
    chat.MsgContainerParent = chat.GetTransform();
    chat.sliderBar = Spawn<Scrollbar>();
    // Starts at the opposite end, so that the 0 expected later proves the new message scrolled the
    // list.
    chat.sliderBar->SetValue(1);
    chat.notificationIcon = SceneObject::Create("New");
    chat.notificationIcon->SetActive(false);
    // The message has exactly one Image and one Text, so the searches by type below find the
    // portrait and the words.
    chat.driverMsgTemplate = Template::Of<SceneObject>("Message", [](SceneObject& message) {
        message.AddChild("Portrait").AddComponent<Image>();
        message.AddChild("Words").AddComponent<Text>();
    });
    Frames();

    chat.createNewDriverMsg("Mind the bridge");

    EXPECT_EQ(chat.Owner().GetComponentInChildren<Text>()->GetText(), "Mind the bridge");
    EXPECT_EQ(chat.Owner().GetComponentInChildren<Image>()->GetSprite(), chat.driverProfileIcon[0]);
    EXPECT_EQ(chat.sliderBar->Value(), 0);
    EXPECT_TRUE(chat.notificationIcon->IsActiveSelf());
}

}  // namespace
