#pragma once

#include <vector>

#include "game/views/covers/TransitionEffects.h"

namespace Vrell {

/// Owns the full-screen covers behind which screens change, and lives for the whole run. Covering always uncovers again
/// by itself. Where an effect is missing, the tween that comes back is empty and completes at once.
class SwipeTransitionManager : public Engine::Component {
public:
    Engine::Ref<TransitionEffectBase> defaultEffect;
    float swipeDuration = 0.4f;                                        ///< Seconds of real time.
    std::vector<Engine::Ref<TransitionEffectBase>> registeredEffects;  ///< When empty, all below this object.

    static SwipeTransitionManager* Instance() { return instance; }

    Engine::Tween SwipeIn();
    /// A negative duration stands for `swipeDuration`, and 0 lifts the cover at once.
    Engine::Tween SwipeOut(float customDuration = -1);

    // With the registered effect of a type. Here 0 stands for `swipeDuration` too.
    template <class Effect>
    Engine::Tween SwipeIn(float customDuration = -1) {
        const float duration = OrDefault(customDuration);
        return Cover(FindEffect<Effect>(), duration).OnComplete([this, duration] { SwipeOut<Effect>(duration); });
    }
    template <class Effect>
    Engine::Tween SwipeOut(float customDuration = -1) {
        return Uncover(FindEffect<Effect>(), OrDefault(customDuration));
    }
    template <class Effect>
    Engine::Tween PlayIn(float customDuration = -1) {
        return SwipeIn<Effect>(customDuration);
    }
    template <class Effect>
    Engine::Tween PlayOut(float customDuration = -1) {
        return SwipeOut<Effect>(customDuration);
    }
    template <class Effect>
    void Play(float customDuration = -1) {
        SwipeIn<Effect>(customDuration);
    }

protected:
    void OnCreate() override;

private:
    template <class Effect>
    TransitionEffectBase* FindEffect() {
        CollectEffects();
        for (TransitionEffectBase* effect : registeredEffects) {
            if (dynamic_cast<Effect*>(effect)) return effect;
        }
        WarnOfMissing(typeid(Effect));
        return nullptr;
    }
    void CollectEffects();
    static void WarnOfMissing(const std::type_info& effect);
    float OrDefault(float duration) const { return duration > 0 ? duration : swipeDuration; }
    Engine::Tween Cover(TransitionEffectBase* effect, float duration);
    Engine::Tween Uncover(TransitionEffectBase* effect, float duration);

    static inline Engine::Ref<SwipeTransitionManager> instance;
};

}  // namespace Vrell
