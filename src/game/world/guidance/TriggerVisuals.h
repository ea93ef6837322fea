#pragma once

#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/Shapes.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Shows a trigger volume as a glowing box with bright edges. It starts unseen, and every change of look is a fade.
class TriggerVisuals : public Engine::Component {
public:
    /// On a new child of the box's object. The volume glows with the colour's own alpha.
    static TriggerVisuals& Create(const Engine::BoxCollider& box, const Engine::Color& color);

    /// The look of the place to drive to. The edges fade to the first alpha, then swing between the two.
    void Pulse(float edgeAlphaFrom, float edgeAlphaTo);
    /// A steady look, with a share of the full glow.
    void Dim(float glowShare, float edgeAlpha);
    /// Destroys its object once it cannot be seen.
    void FadeAway();

private:
    void StopTweens();
    Engine::Tween Fade(Engine::Shape& shape, float alpha, float seconds) const;
    void FadeThenSwing(Engine::Shape& shape, float from, float to);

    Engine::Color color;
    Engine::Ref<Engine::BoxShape> volume;
    Engine::Ref<Engine::PolylineShape> lines;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
