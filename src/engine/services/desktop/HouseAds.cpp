/*
 * Answers ad requests with cards that the game itself dresses. Loading just makes a handle;
 * showing it builds a `HouseCard` in the scene, which times itself and reports its end through the
 * replies copied into it.
 */
#include "engine/services/desktop/HouseAds.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/scene/Time.h"
#include "engine/services/desktop/Presenters.h"

namespace Engine {
namespace {

constexpr float kCardSeconds = 5;

/// Null when the game gives cards no look.
HouseCard* ShowCard(AdFormat format, AdPosition position) {
    const auto& dress = Service<Presenters>().dressHouseCard;
    if (!dress) return nullptr;
    HouseCard* card = nullptr;
    // Inside a build, so the card has its format, position and look before its hooks run.
    Build([&] {
        card = &SceneObject::Create("House card").AddComponent<HouseCard>();
        card->format = format;
        card->position = position;
        dress(*card);
    });
    return card;
}

class HouseFullScreenAd : public FullScreenAd {
public:
    explicit HouseFullScreenAd(AdFormat kind) : format(kind) {}

    /// A card blocks no control, so the player can ask for another while it is up. That one has to wait.
    bool CanShow() const override {
        // Only cards of the same format count, so a rewarded card does not hold up an
        // interstitial.
        return !used && std::ranges::count(FindAll<HouseCard>(), format, &HouseCard::format) == 0;
    }
    void Show() override {
        // Marked as used even if nothing can present it, so a failed showing cannot be retried
        // with this ad.
        if (std::exchange(used, true)) return failedToShow("The ad has been shown already");
        // Only the card that the player asked for takes the middle of the screen.
        HouseCard* card = ShowCard(format, format == AdFormat::Rewarded ? AdPosition::Centre : AdPosition::Bottom);
        if (!card) return failedToShow("Nothing presents the ad");
        card->rewarded = rewarded;
        card->closed = closed;
        opened();
        impressionRecorded();
    }

private:
    AdFormat format;
    bool used = false;
};

class HouseBanner : public BannerAd {
public:
    HouseBanner(AdFormat kind, AdPosition where, bool isLoaded) : format(kind), position(where), loaded(isLoaded) {}

    void Show() override {
        // The reference lapses when the card is destroyed, after which `Show` can make a new one.
        // While one is up, a second call does nothing.
        if (loaded && !card) card = ShowCard(format, position);
    }
    void Hide() override {
        if (card) std::exchange(card, nullptr)->Close();
    }

private:
    AdFormat format;
    AdPosition position;
    bool loaded;
    Ref<HouseCard> card;
};

}  // namespace

float HouseCard::Progress() const {
    // After 2.5 of the 5 seconds this gives 0.5.
    return Clamp01(secondsShown / kCardSeconds);
}

void HouseCard::OnCreate() {
    Owner().KeepAcrossScenes();
}

void HouseCard::OnFrame() {
    if (format == AdFormat::Banner || format == AdFormat::MediumRectangle) return;
    // Unscaled, so slowing or pausing the game's time does not hold the card up.
    secondsShown += Time::UnscaledDelta();
    if (secondsShown < kCardSeconds) return;
    // Sent before closing, so the reward arrives ahead of `closed`. A card closed early pays
    // nothing.
    if (format == AdFormat::Rewarded) rewarded({1, "reward"});
    Close();
}

void HouseAds::Load(AdFormat format, const std::string& /*unitId*/, Loaded reply) {
    if (switchedOn) {
        reply(std::make_shared<HouseFullScreenAd>(format), {});
    } else {
        reply(nullptr, "Ads are switched off");
    }
}

std::unique_ptr<BannerAd> HouseAds::LoadBanner(AdFormat format, AdPosition position, const std::string& /*unitId*/) {
    auto banner = std::make_unique<HouseBanner>(format, position, switchedOn);
    // When switched off, this shows nothing, yet the caller still gets a banner object.
    banner->Show();
    return banner;
}

}  // namespace Engine
