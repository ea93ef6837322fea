#pragma once

#include <memory>
#include <optional>

#include "engine/motion/Spline.h"
#include "engine/motion/Timeline.h"
#include "engine/ui/Image.h"

namespace Vrell::LevelArchitecture {

/// Hands a range to the spline user on its object in every frame, so that a timeline can change it.
class SplineClipRangeAnimator : public Engine::Component {
public:
    float clipFrom = 0;  ///< Fractions of the spline.
    float clipTo = 1;
    Engine::Ref<Engine::SplineUser> splineTarget;  ///< The one on this object when unset.

    void SyncClipRange();

protected:
    void OnFrame() override { SyncClipRange(); }
    void OnLateFrame() override { SyncClipRange(); }
};

}  // namespace Vrell::LevelArchitecture

namespace Vrell {

struct SpriteSwitcherBehaviour {
    std::shared_ptr<Engine::Sprite> toUse;
};

/// Gives an image the sprite of the weightiest clip. Outside the clips it keeps the last.
class SpriteSwitcherMixerBehaviour : public Engine::ClipMixer<Engine::Image, SpriteSwitcherBehaviour, true> {
protected:
    void ProcessFrame(Engine::Image& bound) override;
};
using SpriteSwitcherTrack = Engine::TrackOf<SpriteSwitcherMixerBehaviour>;

}  // namespace Vrell

namespace Vrell::Timeline {

struct ComponentEnableBehaviour {
    bool enableComponent = true;
};

/// Switches a component for the length of each clip. Outside them, and afterwards, it is as it was before.
class ComponentEnableMixerBehaviour : public Engine::ClipMixer<Engine::Component, ComponentEnableBehaviour, false> {
public:
    void OnPlayableDestroy() override;

protected:
    void ProcessFrame(Engine::Component& bound) override;

private:
    Engine::Ref<Engine::Component> trackBinding;
    std::optional<bool> defaultState;
};
using ComponentEnableTrack = Engine::TrackOf<ComponentEnableMixerBehaviour>;

struct SplineClipRangeBehaviour {
    float clipFrom = 0;
    float clipTo = 1;
};

/// Blends the clips' ranges. What their weights leave goes to the range from before, which also returns afterwards.
class SplineClipRangeMixerBehaviour
    : public Engine::ClipMixer<LevelArchitecture::SplineClipRangeAnimator, SplineClipRangeBehaviour, true> {
public:
    void OnPlayableDestroy() override;

protected:
    void ProcessFrame(Binding& bound) override;

private:
    void Write(const Engine::Vec2& range) const;

    Engine::Ref<Binding> trackBinding;
    std::optional<Engine::Vec2> defaultRange;
};
using SplineClipRangeTrack = Engine::TrackOf<SplineClipRangeMixerBehaviour>;

}  // namespace Vrell::Timeline
