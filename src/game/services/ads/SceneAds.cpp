/*
 * Connects scene components to the ad calls. Two of them act as soon as they are enabled, showing
 * or hiding banners through ZoldAdCaller. The third listens for ad events while enabled and either
 * raises its own signal or, for the two banner kinds, hides the banner.
 */
#include "game/services/ads/SceneAds.h"

#include "game/services/ads/ZoldAdCaller.h"

using Quen::AdsImplementation::ZoldAdCaller;

namespace Vrell {

void AdsBannerShowOnEnable::OnEnable() {
    // A cleared flag leaves that banner as it is; it does not hide it.
    if (showTopBanner) ZoldAdCaller::ShowTopBanner();
    if (showMrectBanner) ZoldAdCaller::ShowMrectBanner();
}

void AdsBannerHideOnEnable::OnEnable() {
    ZoldAdCaller::HideAllBanners();
}

void SceneAdsDisplayer::OnEnable() {
    OnAdpBannerShow.RegisterSelf([this] { AdpShown(); });
    OnSmtBannerShow.RegisterSelf([this] { SmtShown(); });
    OnMrectBannerShow.RegisterSelf([this] { MrectShown(); });
    OnRewShow.RegisterSelf([this] { RewShown(); });
    OnIntShow.RegisterSelf([this] { IntShown(); });
}

// Undoes OnEnable: the handlers capture this component, so they must not stay registered past its
// time.
void SceneAdsDisplayer::OnDisable() {
    for (auto* listener : {&OnAdpBannerShow, &OnSmtBannerShow, &OnMrectBannerShow, &OnRewShow, &OnIntShow}) {
        listener->UnRegisterSelf();
    }
}

void SceneAdsDisplayer::AdpShown() const {
    ToShowAdp ? DoOnAdp.Raise() : ZoldAdCaller::HideTopBanner();
}

void SceneAdsDisplayer::SmtShown() const {
    if (ToShowSmt) DoOnSmt.Raise();
}

void SceneAdsDisplayer::MrectShown() const {
    ToShowMrect ? DoOnMrect.Raise() : ZoldAdCaller::HideMrectBanner();
}

void SceneAdsDisplayer::RewShown() const {
    if (ToShowRew) DoOnRew.Raise();
}

void SceneAdsDisplayer::IntShown() const {
    if (ToShowInt) DoOnInt.Raise();
}

}  // namespace Vrell
