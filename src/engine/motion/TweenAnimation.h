#pragma once

#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A tween that content puts on an object, such as a pulse, for game code to play and pause without knowing it.
class TweenAnimation : public Component {
public:
    std::function<Tween(Transform&)> make;
    bool autoPlay = false;

    void Play() { Made().Play(); }
    void Restart() { Made().Restart(); }
    void Pause() { tween.Pause(); }
    void Rewind() { tween.Rewind(); }
    bool IsPlaying() const { return tween.IsPlaying(); }

protected:
    void OnCreate() override {
        if (autoPlay) Play();
    }

private:
    Tween Made() {
        if (make && !tween.IsActive()) tween = make(GetTransform()).SetTarget(*this).Keep();
        return tween;
    }

    Tween tween;
};

}  // namespace Engine
