#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "game/views/animation/ScaleFadeFillSeq.h"

namespace Vrell {

/// Plays the intro sequences of a panel together.
class SequenceManager : public Engine::Component {
public:
    std::vector<Engine::Ref<ScaleFadeFillSeq>> playRewindables;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    /// For a builder, once the panel is complete: takes every sequence at or below this object, and its canvas group.
    void CollectFromChildren();

    void PlayAll();
    void ResetAll();
    /// Fades the panel out over a second of game time.
    void RewindAll();

protected:
    void OnEnable() override;
};

}  // namespace Vrell
