#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/services/Ads.h"

namespace Engine {

/// One of the game's own cards in an ad's place. It survives changes of scene. A banner stays until it is closed; the
/// other formats also close themselves when their time is up, which is when a rewarded one pays.
class HouseCard : public Component {
public:
    AdFormat format = AdFormat::Banner;
    AdPosition position = AdPosition::Centre;
    Reply<AdReward> rewarded;
    Reply<> closed;

    /// How much of its time has passed, in 0..1. Always 0 for a banner.
    float Progress() const;
    void Close() { Owner().Destroy(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { closed(); }

private:
    float secondsShown = 0;
};

/// Fills every ad request with a `HouseCard`. Switched off, it fails every load.
class HouseAds : public Ads {
public:
    explicit HouseAds(bool on) : switchedOn(on) {}

    void Initialize(Reply<> done) override { done(); }
    void Load(AdFormat format, const std::string& unitId, Loaded reply) override;
    std::unique_ptr<BannerAd> LoadBanner(AdFormat format, AdPosition position, const std::string& unitId) override;

private:
    bool switchedOn;
};

}  // namespace Engine
