#pragma once

#include <functional>

#include "engine/services/AppServices.h"
#include "engine/services/PlayerServices.h"

namespace Engine {

class HouseCard;

/// A desktop has no system screens for its services, so the game lends them its own look. Reach it through
/// `Service<Presenters>()`. What has no presenter is not shown.
struct Presenters {
    std::function<void(const Achievements::List& progress, Reply<> closed)> showAchievements;
    std::function<void(const Notification&)> showNotification;
    /// Builds the card's canvas on its object.
    std::function<void(HouseCard&)> dressHouseCard;
};

}  // namespace Engine
