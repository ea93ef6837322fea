#pragma once

#include <optional>

#include "content/sounds/Sounds.h"
#include "content/theme/Theme.h"
#include "engine/motion/Tween.h"
#include "engine/ui/widgets/Selectable.h"
#include "game/graphics/GlowModifier.h"

namespace Vrell::Content {

/// The colours of a control at rest. Its hover, pressed and disabled looks are derived from them.
struct Skin {
    Engine::Color top;
    Engine::Color bottom;
    Engine::Color rim;
    Engine::Color ink;                    ///< Of its label and icon.
    Engine::Color glow = Engine::kClear;  ///< Shows where the face has a `GlowModifier`.
};

namespace Skins {
using Engine::Color;
constexpr Skin kNormal{Color::Hex(0x33425A), Color::Hex(0x202A36), Color::Hex(0x475A76), Theme::kText};
constexpr Skin kPrimary{Color::Hex(0xFFCB52), Color::Hex(0xFB9A0E), Color::Hex(0xFFD77A), Theme::kOnAccent,
                        Theme::kAccent.WithAlpha(0.6f)};
constexpr Skin kDanger{Color::Hex(0xFF6468), Color::Hex(0xC92F3B), Color::Hex(0xFF8A8D), Engine::kWhite};
constexpr Skin kSuccess{Color::Hex(0x5BE6A3), Color::Hex(0x22B06D), Color::Hex(0x86F0BD), Color::Hex(0x04200F)};
/// See-through, for use over the road.
constexpr Skin kHud{Color::Hex(0x263242, 0.72f), Color::Hex(0x10151C, 0.72f), Color::Hex(0xFFFFFF, 0.35f),
                    Theme::kText};
/// As dark as a panel, for large controls that stand on the scene.
constexpr Skin kDark{Color::Hex(0x222D3B, 0.94f), Theme::kPanel, Theme::kLine, Theme::kText};
/// Sunk into its panel.
constexpr Skin kWell{Theme::kInk, Color::Hex(0x111821), Theme::kLine, Theme::kText};
/// Nothing but its label until it is hovered over.
constexpr Skin kBare{Theme::kLine.WithAlpha(0), Theme::kLine.WithAlpha(0), Theme::kLine.WithAlpha(0), Theme::kQuiet};
/// Takes the place of every colourful part of a disabled control.
constexpr Color kDisabledInk = Theme::kQuiet.WithAlpha(0.5f);
}  // namespace Skins

/// Gives the control on its object a look for each state, and its sounds.
class ControlLook : public Engine::Component, public Engine::HoverHandler {
public:
    Engine::Ref<UI::RectangleGraphic> face;
    std::vector<Engine::Ref<Engine::Graphic>> inked;  ///< These take the skin's ink.
    Skin skin = Skins::kNormal;
    Skin litSkin = Skins::kPrimary;  ///< For a toggle that is on, and a field that has the keyboard.
    float pressedScale = 0.95f;
    std::optional<Sound> sound = Sound::Click;  ///< On use. None makes it silent, when hovered over too.

    /// Toggles and input fields do this by themselves.
    void SetLit(bool value);

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override {}

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Refresh();
    void Show(const Skin& colors, float faceScale);

    Engine::Ref<Engine::Selectable> control;
    Engine::Tween change;
    Skin shown;
    long enabledInFrame = 0;
    bool lit = false;
};

/// Plays a sound whenever its object appears.
class SoundOnEnable : public Engine::Component {
public:
    Sound sound = Sound::Dialog;

protected:
    void OnEnable() override;
};

}  // namespace Vrell::Content
