/*
 * Computes what custom timeline tracks write to their bound objects, from the weights of the
 * clips. The mixers that give a value back record it once, before their first write, and restore
 * it when the playable is destroyed. A clip range takes a second step, from the animator component
 * to the spline user.
 */
#include "game/world/timeline/CustomTracks.h"

using namespace Engine;

namespace Vrell {

void LevelArchitecture::SplineClipRangeAnimator::SyncClipRange() {
    if (!splineTarget) splineTarget = GetComponent<SplineUser>();
    if (splineTarget) splineTarget->SetClipRange(clipFrom, clipTo);
}

void SpriteSwitcherMixerBehaviour::ProcessFrame(Image& bound) {
    const auto weightiest = std::ranges::max_element(inputs, {}, &Input::weight);
    if (weightiest != inputs.end() && weightiest->weight > 0) bound.SetSprite(weightiest->behaviour.toUse);
}

}  // namespace Vrell

namespace Vrell::Timeline {

void ComponentEnableMixerBehaviour::OnPlayableDestroy() {
    if (trackBinding && defaultState) trackBinding->SetEnabled(*defaultState);
}

void ComponentEnableMixerBehaviour::ProcessFrame(Component& bound) {
    trackBinding = bound;
    if (!defaultState) defaultState = bound.IsEnabled();
    // Where clips overlap, the first with any weight decides, however small its share.
    const auto current = std::ranges::find_if(inputs, [](const Input& input) { return input.weight > 0; });
    bound.SetEnabled(current == inputs.end() ? *defaultState : current->behaviour.enableComponent);
}

void SplineClipRangeMixerBehaviour::OnPlayableDestroy() {
    if (trackBinding && defaultRange) Write(*defaultRange);
}

void SplineClipRangeMixerBehaviour::ProcessFrame(Binding& bound) {
    trackBinding = bound;
    if (!defaultRange) defaultRange = Vec2{bound.clipFrom, bound.clipTo};
    Vec2 range;
    float total = 0;
    for (const Input& input : inputs) {
        range += input.weight * Vec2{input.behaviour.clipFrom, input.behaviour.clipTo};
        total += input.weight;
    }
    // A weight of 0.5 on a clip from 0.2 to 0.6, over a default of 0 to 1, gives 0.1 to 0.8. The
    // clamp keeps the default's share from going negative when the weights add up to more than 1.
    Write(range + Clamp01(1 - total) * *defaultRange);
}

void SplineClipRangeMixerBehaviour::Write(const Vec2& range) const {
    trackBinding->clipFrom = range.x;
    trackBinding->clipTo = range.y;
}

}  // namespace Vrell::Timeline
