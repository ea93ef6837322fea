/*
 * Turns a control's state into colours, a face scale and sounds. Becoming enabled, changing state
 * and being lit or unlit all lead to `Refresh`, which works out the goal from `skin` or `litSkin`
 * and blends towards it. `Show` applies each step to the face, its glow and the inked graphics,
 * and records it in `shown`, from where the next blend starts. It uses `face` without a check, so
 * that has to be set before `Refresh` runs on a live control.
 */
#include "content/theme/ControlLook.h"

#include "engine/scene/Time.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/views/Sounds2D.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using State = Selectable::State;

constexpr float kChangeSeconds = 0.09f;

Skin Mix(const Skin& from, const Skin& to, float t) {
    return {Lerp(from.top, to.top, t), Lerp(from.bottom, to.bottom, t), Lerp(from.rim, to.rim, t),
            Lerp(from.ink, to.ink, t), Lerp(from.glow, to.glow, t)};
}

// Also lifts the alpha to at least 0.45, which is how `kBare`, with an alpha of 0, gains a visible
// face on hover, while `kHud` keeps its 0.72. With a `share` of 0, as for a pressed face, the lift
// is what remains.
Color Lighter(const Color& color, float share) {
    // Towards a cool white, which keeps the dark skins from turning grey.
    return Lerp(color.Shaded(1 + share), Color::Hex(0xBFDBFF), share).WithAlpha(std::max(color.a, 0.45f));
}

Skin InState(const Skin& skin, State state) {
    switch (state) {
        case State::Hover:
            return {Lighter(skin.top, 0.1f), Lighter(skin.bottom, 0.08f), Lighter(skin.rim, 0.3f), skin.ink,
                    skin.glow.WithAlpha(skin.glow.a * 1.4f)};
        // Top and bottom trade places, which turns the gradient over so that the face looks pushed
        // in.
        case State::Pressed:
            return {Lighter(skin.bottom.Shaded(0.85f), 0), Lighter(skin.top.Shaded(0.9f), 0), Theme::kAccent, skin.ink,
                    skin.glow.WithAlpha(skin.glow.a * 0.6f)};
        case State::Disabled: {
            // Scaled by the skin's own alpha, so a clear skin stays clear when disabled and `kHud`
            // goes from 0.72 to about 0.58.
            const Color flat = Theme::kRaised.WithAlpha(skin.top.a * 0.8f);
            return {flat, flat, Theme::kLine.WithAlpha(skin.rim.a * 0.5f), Skins::kDisabledInk, skin.glow.WithAlpha(0)};
        }
        default: return skin;
    }
}

}  // namespace

void ControlLook::SetLit(bool value) {
    lit = value;
    Refresh();
}

void ControlLook::OnPointerEnter(const PointerEvent& event) {
    // A finger enters only as it presses, which has its own sound.
    if (sound && event.pointer == PointerInput::kMouse && control->IsInteractable()) {
        UI::Sounds2D::Play(Clip(Sound::Hover));
    }
}

void ControlLook::OnCreate() {
    control = Require<Selectable>();
    control->onStateChanged.Wire(this, &ControlLook::Refresh);
    // Reads `sound` at the time of use, so a change made after creation, as `CloseButton` does,
    // takes effect.
    control->onUsed.Wire(this, [this] {
        if (sound) UI::Sounds2D::Play(Clip(*sound));
    });
    // Looked up once, so a toggle or input field has to be on the object before this runs.
    if (auto* toggle = GetComponent<Toggle>()) toggle->onValueShown.Wire(this, &ControlLook::SetLit);
    if (auto* field = GetComponent<InputField>()) field->onFocusChanged.Wire(this, &ControlLook::SetLit);
}

void ControlLook::OnEnable() {
    // Has to be set before `Refresh`, which compares it with the current frame to skip the blend.
    enabledInFrame = Time::Frame();
    Refresh();
}

void ControlLook::Refresh() {
    if (!IsLive()) return;
    // A blend still under way would go on writing its old colours over the new ones.
    change.Kill();
    const State state = control->GetState();
    const Skin goal = InState(lit ? litSkin : skin, state);
    const float goalScale = state == State::Pressed ? pressedScale : 1;
    // A control that is only just appearing has no earlier look to leave.
    if (Time::Frame() == enabledInFrame) return Show(goal, goalScale);

    // Copies the look of this moment as the starting point, since `Show` overwrites `shown` at
    // each step. A change that is interrupted halfway therefore goes on from the colours and scale
    // it had reached.
    const auto blend = [this, goal, goalScale, from = shown, fromScale = face->GetTransform().LocalScale().x](float t) {
        Show(Mix(from, goal, t), Lerp(fromScale, goalScale, t));
    };
    change = Tween::Between(*this, 0.0f, 1, kChangeSeconds, blend).Unscaled();
}

void ControlLook::Show(const Skin& colors, float faceScale) {
    shown = colors;
    face->graphicColor = colors.top;
    face->gradientColor = colors.bottom;
    face->outlineColor = colors.rim;
    face->GetTransform().SetLocalScale(Vec3(faceScale));
    // Looked up each time and absent on most skins' faces, as `Dress` adds a glow only for a skin
    // that has one.
    if (auto* glow = face->GetComponent<UI::GlowModifier>()) glow->glowColor = colors.glow;
    for (Graphic* graphic : inked) {
        if (graphic) graphic->SetColor(colors.ink);
    }
}

void SoundOnEnable::OnEnable() {
    UI::Sounds2D::Play(Clip(sound));
}

}  // namespace Vrell::Content
