/*
 * Polls a timeline player and passes each change between playing and not playing on to a target.
 * Creation fills in the references left unset. Enabling then caches the target's parts and applies
 * the present state at once, since polling acts only on a difference from the last state applied.
 */
#include "game/world/timeline/TimelineStateActivator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void TimelineStateActivator::CacheComponents() {
    if (!targetObject) return;
    cachedParticleSystem = targetObject->GetComponentInChildren<ParticleSystem>();
    const auto renderers = targetObject->GetComponentsInChildren<Drawable>(Inactive::Include);
    cachedRenderers.assign(renderers.begin(), renderers.end());
}

void TimelineStateActivator::ApplyState(bool isPlaying) {
    // Noted even without a target, so that a missing one does not bring the call back in every
    // frame.
    wasPlaying = isPlaying;
    if (!targetObject) return;
    // A target without particles is searched again at each change.
    if (!cachedParticleSystem) CacheComponents();
    switch (action) {
        case ActionType::ToggleObjectActive:
            if (targetObject == &Owner()) {
                Log::Warning(
                    "TimelineStateActivator on '{}': It deactivates its own object, and then cannot reactivate it. "
                    "Target a child instead.",
                    Name());
            }
            targetObject->SetActive(isPlaying);
            break;
        case ActionType::PlayPauseParticleSystem:
            if (cachedParticleSystem && isPlaying) cachedParticleSystem->Play();
            if (cachedParticleSystem && !isPlaying) cachedParticleSystem->Pause();
            break;
        case ActionType::ToggleRendererAndEmission:
            if (cachedParticleSystem) cachedParticleSystem->emissionEnabled = isPlaying;
            for (Drawable* renderer : cachedRenderers) {
                // An entry may have become empty since it was cached.
                if (renderer) renderer->SetEnabled(isPlaying);
            }
            break;
    }
}

void TimelineStateActivator::OnCreate() {
    if (!director) director = Owner().GetComponentInParent<TimelinePlayer>();
    if (!targetObject) targetObject = Owner();
}

void TimelineStateActivator::OnEnable() {
    CacheComponents();
    if (director) ApplyState(director->IsPlaying());
}

void TimelineStateActivator::OnFrame() {
    // The two differ here, so the opposite of the old state is the new one.
    if (director && director->IsPlaying() != wasPlaying) ApplyState(!wasPlaying);
}

}  // namespace Vrell::LevelArchitecture
