#pragma once

#include "engine/scene/Component.h"
#include "game/events/GameEvent.h"

// Components with which content places ad rules in a scene.
namespace Vrell {

class AdsBannerShowOnEnable : public Engine::Component {
public:
    bool showTopBanner = true;
    bool showMrectBanner = true;

protected:
    void OnEnable() override;
};

class AdsBannerHideOnEnable : public Engine::Component {
protected:
    void OnEnable() override;
};

/// Answers an event for each kind of ad. With the kind's flag set, it raises that kind's signal; with the flag clear,
/// the events of the top banner ("Adp") and of the rectangle hide those banners, and the others do nothing.
class SceneAdsDisplayer : public Engine::Component {
public:
    bool ToShowAdp = false;
    bool ToShowSmt = false;
    bool ToShowMrect = false;
    bool ToShowRew = false;
    bool ToShowInt = false;

    CodedGameEventListener OnAdpBannerShow;
    CodedGameEventListener OnSmtBannerShow;
    CodedGameEventListener OnMrectBannerShow;
    CodedGameEventListener OnRewShow;
    CodedGameEventListener OnIntShow;

    Engine::Signal<> DoOnAdp;
    Engine::Signal<> DoOnSmt;
    Engine::Signal<> DoOnMrect;
    Engine::Signal<> DoOnRew;
    Engine::Signal<> DoOnInt;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdpShown() const;
    void SmtShown() const;
    void MrectShown() const;
    void RewShown() const;
    void IntShown() const;
};

}  // namespace Vrell
