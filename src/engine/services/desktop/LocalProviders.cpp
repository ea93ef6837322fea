/*
 * Answers sign-in, dependency, configuration and store page requests on the spot, so a reply runs
 * before the call that takes it returns. Remote values move from source to fetched to active, and
 * lookups read the last of these: a value shows after Fetch and then Activate.
 */
#include "engine/services/desktop/LocalProviders.h"

#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"

namespace Engine {

void LocalSignIn::Authenticate(bool interactive) {
    // A silent attempt that is not allowed leaves an earlier sign-in standing.
    signedIn = signedIn || interactive || allowSilent;
    statusChanged.send(signedIn ? SignInStatus::Authenticated : SignInStatus::NotAvailable, {});
}

void LocalAppServices::CheckDependencies(Reply<Failure> reply) {
    std::error_code error;
    std::filesystem::create_directories(Folders::Data(), error);
    reply(error ? Failure("no data folder: " + error.message()) : std::nullopt);
}

void LocalRemoteConfig::Fetch(Reply<Failure> reply) {
    fetched = source;
    reply({});
}

void LocalRemoteConfig::Activate(Reply<Failure> reply) {
    active = fetched;
    reply({});
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

void WebStorePage::Open() {
    if (Exists()) Device::OpenAddress(address);
}

}  // namespace Engine
