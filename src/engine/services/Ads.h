#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/Reply.h"

namespace Engine {

enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

struct AdReward {
    double amount = 0;
    std::string type;
};

/// A loaded interstitial, rewarded or app-open ad. It can be shown once.
class FullScreenAd {
public:
    // Set these before showing it. A showing ends in `closed` or in `failedToShow`.
    Reply<> opened;
    Reply<std::string> failedToShow;
    Reply<> closed;
    Reply<> clicked;
    Reply<> impressionRecorded;
    Reply<std::int64_t, std::string> paid;  ///< The value and its currency.
    Reply<AdReward> rewarded;

    virtual ~FullScreenAd() = default;
    virtual bool CanShow() const = 0;
    /// It stays on the screen even if nobody holds it any more.
    virtual void Show() = 0;
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class Ads {
public:
    using Loaded = Reply<std::shared_ptr<FullScreenAd>, Failure>;

    virtual ~Ads() = default;
    virtual void Initialize(Reply<> done) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, Loaded reply) = 0;
    /// The banner shows as soon as it has loaded, and never if it fails to.
    virtual std::unique_ptr<BannerAd> LoadBanner(AdFormat format, AdPosition position, const std::string& unitId) = 0;
};

}  // namespace Engine
