#pragma once

#include "engine/scene/SceneObject.h"

namespace Vrell {

/// The menu's way into the daily rewards: it opens their screen, and lights a badge while one is ready.
class DailyRewardManager : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> notificationImage;  ///< The badge. Optional.

    void CheckRewardAvailability();
    void ShowDailyReward() { OpenRewardScreen(); }
    void OpenRewardScreen();

protected:
    void OnFirstFrame() override;
};

}  // namespace Vrell
