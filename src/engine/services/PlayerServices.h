#pragma once

#include <string>
#include <vector>

#include "engine/services/Reply.h"

// The services that belong to a player's account.
namespace Engine {

enum class SignInStatus { NotAvailable, Authenticating, Authenticated };

class SignIn {
public:
    ServiceSignal<SignInStatus, Failure> statusChanged;

    virtual ~SignIn() = default;
    /// Only an interactive attempt may ask the player anything.
    virtual void Authenticate(bool interactive) = 0;
    virtual bool IsAuthenticated() const = 0;
};

struct Achievement {
    std::string id;
    float percent = 0;

    bool IsCompleted() const { return percent >= 100; }
};

class Achievements {
public:
    using List = std::vector<Achievement>;

    virtual ~Achievements() = default;
    /// A report below the best so far changes nothing.
    virtual void Report(const std::string& id, double percent, Reply<Failure> reply) = 0;
    /// Those without any progress may be left out.
    virtual void Load(Reply<std::optional<List>, Failure> reply) = 0;
    virtual void ShowView(Reply<> closed) = 0;
};

/// Texts by key. Reads and writes go to a local copy, which `Synchronize` exchanges with the remote one.
class CloudStore {
public:
    ServiceSignal<bool> synchronized;  ///< With whether it succeeded.

    virtual ~CloudStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Empty for an unknown key.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void Synchronize() = 0;
};

}  // namespace Engine
