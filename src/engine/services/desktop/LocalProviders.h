#pragma once

#include "engine/services/AppServices.h"
#include "engine/services/PlayerServices.h"
#include "engine/services/desktop/ServiceSettings.h"

// The desktop providers that keep nothing between runs.
namespace Engine {

/// The player at this machine, who needs no account.
class LocalSignIn : public SignIn {
public:
    explicit LocalSignIn(bool silently) : allowSilent(silently) {}

    void Authenticate(bool interactive) override;
    bool IsAuthenticated() const override { return signedIn; }

private:
    bool allowSilent;
    bool signedIn = false;
};

/// All that the desktop's services depend on is the data folder.
class LocalAppServices : public AppServices {
public:
    void CheckDependencies(Reply<Failure> reply) override;
    /// There is nobody to collect for: progress goes to the log alone.
    void SetAnalyticsCollection(bool /*on*/) override {}
};

class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(ServiceSettings::Values values) : source(std::move(values)) {}

    void Fetch(Reply<Failure> reply) override;
    void Activate(Reply<Failure> reply) override;
    bool GetBool(const std::string& key) const override { return GetString(key) == "true"; }
    std::string GetString(const std::string& key) const override;

private:
    ServiceSettings::Values source;
    ServiceSettings::Values fetched;
    ServiceSettings::Values active;
};

class WebStorePage : public StorePage {
public:
    explicit WebStorePage(std::string webAddress) : address(std::move(webAddress)) {}

    bool Exists() const override { return !address.empty(); }
    void Open() override;

private:
    std::string address;
};

}  // namespace Engine
