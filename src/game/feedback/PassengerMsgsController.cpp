/*
 * showDriverMsg raises an objective-updated event and touches nothing here. createNewDriverMsg
 * builds an entry under MsgContainerParent, resets the slider and turns the notification icon on.
 * Entries share one portrait, picked on the first frame, so an entry made before that gets
 * whatever selectedDriverSprite already held.
 */
#include "game/feedback/PassengerMsgsController.h"

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell {

void PassengerMsgsController::showDriverMsg(const std::string& Msg) {
    UI::GameEventSystem::TriggerObjectiveUpdated(Msg);
}

void PassengerMsgsController::createNewDriverMsg(const std::string& Msg) {
    const auto& parts = driverMsgTemplate.Instantiate(MsgContainerParent).GetTransform().Children();
    parts.at(0)->Owner().Require<Image>().SetSprite(selectedDriverSprite);
    parts.at(1)->Owner().Require<Text>().SetText(Msg);
    sliderBar->SetValue(0);
    notificationIcon->SetActive(true);
}

void PassengerMsgsController::hidechat() {
    // Squashing the width to 0 hides the chat while its objects stay active.
    chatTransform->SetLocalScale({0, 1, 1});
}

void PassengerMsgsController::OnFirstFrame() {
    if (!driverProfileIcon.empty()) selectedDriverSprite = Random::Shared().Pick(driverProfileIcon);
}

void PassengerMsgsController::OnFrame() {
    // A developer's key, to try the banner with a long text.
    if (Input::WasPressed(Key::L))
        showDriverMsg("I am blah balh blah....I am blah balh blah....I am blah balh blah....");
}

}  // namespace Vrell
