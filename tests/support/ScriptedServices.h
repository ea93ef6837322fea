/*
 * Replaces the engine's services with providers that put their replies in one queue. `Install`
 * hands the engine six providers that all refer back to this object, requests add closures to
 * `waiting`, and `Answer` runs them. Because `failing` is read inside those closures, a test can
 * decide on success or failure after the request was made. Banners are the exception: they are
 * returned at once.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/services/Services.h"

/// Stands in for the sign-in, the achievements, the cloud, the app services and the ads, and holds every answer back
/// until the test lets it go. A test that never does has silent services.
class ScriptedServices {
public:
    struct Ad : Engine::FullScreenAd {
        int shown = 0;

        // An ad can be shown once; after that the game has to load another.
        bool CanShow() const override { return shown == 0; }
        void Show() override { ++shown; }
    };
    struct Banner : Engine::BannerAd {
        bool visible = true;

        void Show() override { visible = true; }
        void Hide() override { visible = false; }
    };

    bool failing = false;  ///< Read when an answer is given.
    // Counted when the request is made, so it includes loads that are still waiting for an answer.
    std::map<Engine::AdFormat, int> adRequests;
    // Holds null after a failed load, even if an earlier load of that format succeeded.
    std::map<Engine::AdFormat, std::shared_ptr<Ad>> latestAd;
    std::map<Engine::AdFormat, Banner*> latestBanner;  ///< Owned by the one who asked for it.

    /// Must outlive the run.
    void Install() {
        // Each service gets its own provider, but they share this object's queue and its `failing`
        // flag.
        Engine::ServiceProviders& services = Engine::Services();
        services.signIn = std::make_unique<Provider>(*this);
        services.achievements = std::make_unique<Provider>(*this);
        services.cloud = std::make_unique<Provider>(*this);
        services.app = std::make_unique<Provider>(*this);
        services.remoteConfig = std::make_unique<Provider>(*this);
        services.ads = std::make_unique<Provider>(*this);
    }

    /// Gives the answers that are waiting, from the calling thread.
    void Answer() {
        // The queue is emptied before the first answer runs. A request made from within an answer
        // therefore waits for the next call, and does not change the list being walked.
        for (const auto& answer : std::exchange(waiting, {})) answer();
    }

private:
    // One type implements all six interfaces, so a single set of helpers serves them. The queued
    // closures keep a pointer to their provider, which must still exist when `Answer` is called.
    struct Provider : Engine::SignIn,
                      Engine::Achievements,
                      Engine::CloudStore,
                      Engine::AppServices,
                      Engine::RemoteConfig,
                      Engine::Ads {
        using Done = Engine::Reply<Engine::Failure>;

        explicit Provider(ScriptedServices& owner) : script(owner) {}

        void Later(std::function<void()> answer) { script.waiting.push_back(std::move(answer)); }
        void Finish(const Done& reply) {
            Later([this, reply] { reply(Outcome()); });
        }
        // An empty failure means success.
        Engine::Failure Outcome() const { return script.failing ? Engine::Failure("out of order") : std::nullopt; }

        void Authenticate(bool) override {
            // The status sent is `Authenticated` even when failing; only the second argument tells
            // the two apart.
            Later([this] { statusChanged.send(Engine::SignInStatus::Authenticated, Outcome()); });
        }
        bool IsAuthenticated() const override { return true; }

        void Report(const std::string&, double, Done reply) override { Finish(reply); }
        void Load(Engine::Reply<std::optional<List>, Engine::Failure> reply) override {
            // There is no list in either case, so a successful load also has to be handled without
            // one.
            Later([this, reply] { reply(std::nullopt, Outcome()); });
        }
        void ShowView(Engine::Reply<> closed) override { Later(closed); }

        bool HasKey(const std::string&) const override { return true; }
        std::string GetString(const std::string&) const override { return ""; }
        // Drops the value, so what the game writes cannot be read back from here.
        void SetString(const std::string&, std::string) override {}
        void Synchronize() override {
            Later([this] { synchronized.send(!script.failing); });
        }

        void CheckDependencies(Done reply) override { Finish(reply); }
        void SetAnalyticsCollection(bool) override {}
        void Fetch(Done reply) override { Finish(reply); }
        void Activate(Done reply) override { Finish(reply); }
        bool GetBool(const std::string&) const override { return false; }

        void Initialize(Engine::Reply<> done) override { Later(done); }
        void Load(Engine::AdFormat format, const std::string&, Loaded reply) override {
            ++script.adRequests[format];
            Later([this, format, reply] {
                // Stores the ad and passes the same pointer to the caller, so the test can inspect
                // the very ad that the game shows.
                reply(script.latestAd[format] = script.failing ? nullptr : std::make_shared<Ad>(), Outcome());
            });
        }
        std::unique_ptr<Engine::BannerAd> LoadBanner(Engine::AdFormat format, Engine::AdPosition,
                                                     const std::string&) override {
            ++script.adRequests[format];
            auto banner = std::make_unique<Banner>();
            // Remembers a plain pointer while the caller takes ownership, so it may be used only
            // as long as the caller keeps the banner.
            script.latestBanner[format] = banner.get();
            return banner;
        }

        ScriptedServices& script;
    };
    // Answers run in the order in which they were queued, across all the services.
    std::vector<std::function<void()>> waiting;
};
