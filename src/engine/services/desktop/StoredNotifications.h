#pragma once

#include <vector>

#include "engine/services/AppServices.h"

namespace Engine {

/// Keeps notifications in `notifications.json` in the data folder. One that is due is delivered as soon as the game
/// runs and listens, so one that fell due between two runs comes after the next launch.
class StoredNotifications : public Notifications, public Object {
public:
    struct Scheduled {
        Notification notification;
        std::string due;  ///< Local time.
    };
    struct Record {
        bool permitted = false;
        std::vector<Scheduled> scheduled;
    };

    StoredNotifications();

    void RequestPermission() override;
    void Schedule(const Notification& notification, std::chrono::seconds delay) override;
    void Cancel(const std::string& id) override;
    /// A desktop's icon has no number.
    void SetBadge(int /*count*/) override {}

private:
    void DeliverNextDue();
    void Save() const;

    Record record;
};

}  // namespace Engine
