/*
 * Tests the two ways events travel, the static hub and the shared event assets, along with the
 * components that join them. Invokers trigger the hub, a bridge passes a hub event on to an asset,
 * and listeners on the asset append letters to a common string whose order shows who was called
 * and when. Much of the attention goes to listeners that change, vanish or unregister while an
 * event is being raised.
 */
#include "engine/ui/widgets/Button.h"
#include "game/events/ButtonOnClickGameEvent.h"
#include "game/events/FeedbackPlayerGameEvent.h"
#include "game/events/GameEventSystemInvoker.h"
#include "game/events/StaticEventToSOBridge.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI::Bridging;
using testing::ElementsAre;
using Hub = Vrell::UI::GameEventSystem;

namespace {

class GameEventsTest : public EngineTest {
protected:
    /// A listener that adds its letter to `heard`.
    GameEventResponseListener& Listener(char letter) {
        return Spawn<GameEventResponseListener>([&](auto& made) {
            made.listener.Event = event;
            // The letter is captured by value because the parameter is gone by the time the event
            // is raised.
            made.toInvokeOnRaise.Wire([this, letter] { heard += letter; });
        });
    }

    std::shared_ptr<GameEvent> event = std::make_shared<GameEvent>();
    std::string heard;
};

TEST_F(GameEventsTest, TogglesAnnounceTheOppositeOfWhatWasAnnouncedLast) {
    auto& invoker = Spawn<GameEventSystemInvoker>();
    invoker.TriggerSeatbeltStateChanged(true);  // Recorded although nobody listens yet.

    std::vector<bool> lights;
    std::vector<bool> belt;
    Hub::OnHeadlightsToggled.Subscribe([&](bool on) { lights.push_back(on); });
    // This event passes no argument, so a subscriber has to read the hub, which must hold the new
    // state before it announces it.
    Hub::OnSeatbeltStateChanged.Subscribe([&] { belt.push_back(Hub::IsSeatbeltOn()); });
    // With no argument a trigger flips the last state: nothing was announced yet, so this gives
    // true; the explicit true repeats it, and the next flip gives false. The belt starts from the
    // recorded true and so goes false, true.
    invoker.TriggerHeadlightsToggled();
    invoker.TriggerHeadlightsToggled(true);
    invoker.TriggerHeadlightsToggled();
    invoker.TriggerSeatbeltStateChanged();
    invoker.TriggerSeatbeltStateChanged();
    EXPECT_THAT(lights, ElementsAre(true, true, false));
    EXPECT_THAT(belt, ElementsAre(false, true));
}

TEST_F(GameEventsTest, TheMissionsStepsAreStoredBeforeTheyAreAnnounced) {
    const auto steps = std::make_shared<MissionStepList::element_type>();
    MissionStepList seen;
    // The steps are read from inside the callback, so storing them after the announcement would
    // leave this empty.
    Hub::OnMissionInitialized.Subscribe([&] { seen = Hub::CurrentMissionSteps(); });
    Hub::TriggerMissionInitialized(steps);
    EXPECT_EQ(seen, steps);
}

TEST_F(GameEventsTest, ABridgeLetsGoOfTheEventItTookWhateverItsFieldSaysLater) {
    Listener('x');
    auto& invoker = Spawn<GameEventSystemInvoker>();
    auto& bridge = Spawn<StaticEventToSOBridge>([&](auto& made) {
        made.listenToStaticEvent = StaticGameEventType::OnLevelLaunched;
        made.fireAssetEvent = event;
    });
    invoker.TriggerLevelLaunched(3, 1);
    EXPECT_EQ(heard, "x");

    // The field changes while the bridge is still subscribed to the level event. Disabling has to
    // leave that earlier event, not the one the field now names, or the next level launch would
    // add a second letter.
    bridge.listenToStaticEvent = StaticGameEventType::OnCoinsUpdated;
    bridge.SetEnabled(false);
    bridge.SetEnabled(true);
    invoker.TriggerLevelLaunched(3, 1);
    EXPECT_EQ(heard, "x");
    invoker.TriggerCoinsUpdated(5);
    EXPECT_EQ(heard, "xx");
}

TEST_F(GameEventsTest, AnAssetCallsTheNewestFirstWhileListenersComeAndGo) {
    Listener('a');
    auto& b = Listener('b');
    auto& c = Listener('c');
    auto& d = Listener('d');
    d.SetEnabled(false);
    // This runs in addition to c's own letter. In the first raise c destroys b before its turn and
    // re-enables d, which joins as the newest but waits for the next raise, so c and a are heard.
    // The second raise reaches d and a, as c is off, which makes "cada".
    c.toInvokeOnRaise.Wire([&] {
        b.Owner().DestroyNow();
        c.SetEnabled(false);
        d.SetEnabled(true);
    });
    event->Raise();
    event->Raise();
    EXPECT_EQ(heard, "cada");
}

TEST_F(GameEventsTest, EachRaiseWaitsOutItsOwnDelay) {
    event->name = "Hitched";
    auto& listener = Listener('x');
    listener.debug = listener.delay = true;
    listener.delayTime = 2;
    event->Raise();
    RunFor(1);
    // The raises at 0 and 1 second fall due at 2 and 3. The checks at 2.1 and 3.1 seconds
    // therefore find one letter and then two, so a later raise neither restarts nor replaces an
    // earlier wait.
    event->Raise();
    RunFor(1.1f);
    EXPECT_EQ(heard, "x");
    RunFor(1);
    EXPECT_EQ(heard, "xx");
    EXPECT_EQ(Logged("Event_Hitched_Raised_on_GameEventResponseListener"), 2);
}

TEST_F(GameEventsTest, AListenerWithoutAnEventIsReportedAndHarmless) {
    // Disabling also has to cope with there being no event to unregister from.
    Spawn<GameEventListenerMB>().SetEnabled(false);
    EXPECT_TRUE(TakeError("no GameEvent"));
}

TEST_F(GameEventsTest, ACodedListenerMayUnregisterItselfOrJustGoAway) {
    {
        CodedGameEventListener coded(event);
        // The text belongs to the response itself and is read after unregistering, so the response
        // must stay alive until it returns even though its listener has dropped it.
        coded.RegisterSelf([&, text = std::string(40, 'x')] {
            coded.UnRegisterSelf();
            heard += text.front();
        });
        event->Raise();
        coded.RegisterSelf();  // The response is forgotten.
        event->Raise();
    }
    // The listener was still registered when its scope ended, so its destructor has to take it off
    // the event before this raise.
    event->Raise();
    EXPECT_EQ(heard, "x");
}

TEST_F(GameEventsTest, AClickReachesAFeedbackPlayerThroughAnAsset) {
    auto& player = Spawn<FeedbackPlayer>();
    player.Owner().AddComponent<FeedbackPlayerGameEvent>([&](auto& made) {
        made.listener.Event = event;
        made.Reset();
    });
    auto& button = Spawn<Button>();
    // The click passes from the button to the asset and from there to the player; the two
    // components share nothing but the event.
    button.Owner().AddComponent<ButtonOnClickGameEvent>().gameEvent = event;
    Frames();
    button.onClick.Raise();
    EXPECT_EQ(player.PlayCount(), 1);
}

}  // namespace
