#pragma once

#include "game/graphics/GlowGraphic.h"

namespace Vrell::UI {

/// Keeps a glow behind its object, on a sibling named "~Glow". The glow takes its shape from the `RectangleGraphic` on
/// this object; the frame and corner settings here count only when there is none.
class GlowModifier : public Engine::UiComponent, public GlowStyle, public FrameStyle, public CornerStyle {
public:
    StyleProperty<Engine::Vec2> offset{this};

    bool HasSource() const { return GetComponent<RectangleGraphic>() != nullptr; }

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnStyleChanged() override { dirty = true; }

private:
    void EnsureGlowObject();
    void SyncTransform();
    void SyncAll();

    Engine::Ref<GlowGraphic> glowGraphic;
    bool dirty = true;
};

}  // namespace Vrell::UI
