#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "game/views/animation/IPlayRewindable.h"

namespace Vrell {

/// The edge from which a fill grows.
enum class FadeSide { Left, Right, Top, Bottom };

/// The look and timing of a sequence, in seconds of real time. Every delay counts from the sequence's start.
struct ScaleFadeFillSettings {
    float scaleDuration = 0;
    Engine::Vec3 targetScale;
    float scaleInitialDelay = 0;
    Engine::Ease scaleEase = Engine::Ease::OutQuad;
    float fadeDuration = 0;
    float targetAlpha = 0;
    float fadeInitialDelay = 0;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;
    float fillDuration = 0;
    float targetFillAmount = 0;
    float fillInitialDelay = 0;
    Engine::Ease fillEase = Engine::Ease::OutQuad;
    float delayBeginning = 0;  ///< The sequence lasts at least this long.
    std::shared_ptr<Engine::Sprite> spriteToAssign;
    FadeSide fadeFrom = FadeSide::Left;
    bool useGroupFillEffect = false;  ///< Also wipes the whole panel in, through a mask.
    float groupFillDelay = 1;         ///< After `fillInitialDelay`.

    void CopyFrom(const ScaleFadeFillSettings& other) { *this = other; }
};

/// Settings that several sequences share.
class ScaleFadeFillProfile : public Engine::Asset, public ScaleFadeFillSettings {
public:
    ScaleFadeFillProfile();
};

/// A panel's intro: lays an image over the panel, and scales, fades and fills it.
class ScaleFadeFillSeq : public Engine::Component, public IPlayRewindable, public ScaleFadeFillSettings {
public:
    using FadeSide = Vrell::FadeSide;

    std::shared_ptr<ScaleFadeFillProfile> profile;  ///< When set, it replaces this component's own settings.
    bool playOnEnable = true;

    void ApplyProfile();
    /// From the beginning, delays included.
    void PlayAnimation() override { animationSequence.Restart(); }
    /// Backwards from where it is.
    void RewindAnimation() override { animationSequence.PlayBackwards(); }
    /// To the beginning, where it stays.
    void ResetAnimation() { animationSequence.Rewind(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetUpGroupFill();
    void CreateTargetImage();
    void SetFillDirection(Engine::Image& image, bool reversed) const;
    void BuildSequence();

    Engine::Tween animationSequence;
    Engine::Ref<Engine::Image> targetImage;
    Engine::Ref<Engine::Image> imageFill;
};

}  // namespace Vrell
