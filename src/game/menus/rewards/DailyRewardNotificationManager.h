#pragma once

#include "engine/scene/Component.h"
#include "engine/services/AppServices.h"

namespace Vrell {

/// The reminder that the next daily reward is ready.
class DailyRewardNotificationManager : public Engine::Component {
public:
    /// Once in a profile's life.
    void RequestPermission();
    /// Replaces the reminder that is waiting, if any.
    void ScheduleDailyRewardNotification();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNotificationReceived(const Engine::Notification& notification);
};

}  // namespace Vrell
