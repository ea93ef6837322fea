#pragma once

#include <chrono>
#include <string>

#include "engine/services/Reply.h"

// The services that belong to the installed application.
namespace Engine {

class AppServices {
public:
    virtual ~AppServices() = default;
    /// Checks what the services need of the device, and mends what it can.
    virtual void CheckDependencies(Reply<Failure> reply) = 0;
    virtual void SetAnalyticsCollection(bool on) = 0;
};

/// Values that can be changed without a new release. They can be read once they are fetched and then activated.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    /// Never answers from a cache.
    virtual void Fetch(Reply<Failure> reply) = 0;
    virtual void Activate(Reply<Failure> reply) = 0;
    /// False and empty for an unknown key.
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    bool launchedApplication = false;  ///< Set on delivery.
};

class Notifications {
public:
    ServiceSignal<Notification> received;

    virtual ~Notifications() = default;
    /// Without it, notifications are received but not shown.
    virtual void RequestPermission() = 0;
    virtual void Schedule(const Notification& notification, std::chrono::seconds delay) = 0;
    virtual void Cancel(const std::string& id) = 0;
    /// The number on the application's icon, where icons have one.
    virtual void SetBadge(int count) = 0;
};

/// Where players rate the game.
class StorePage {
public:
    virtual ~StorePage() = default;
    virtual bool Exists() const = 0;
    virtual void Open() = 0;
};

}  // namespace Engine
