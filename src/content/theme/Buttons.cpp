/*
 * Turns a bare control into a finished button or tile. `Dress` adds the face and a `ControlLook`,
 * the label and icon variants put their text on that face, and the button functions choose the
 * skin and size and then adjust the result. The box that comes back pairs the control's own
 * rectangle with its face as the inside, so children added through it land on the face. Text that
 * should follow the skin's ink is listed in `inked`, and `LookOf` and `LabelOf` work only on a
 * control that has been dressed.
 */
#include "content/theme/Buttons.h"

#include "content/theme/Panels.h"
#include "content/theme/Texts.h"

using namespace Engine;

namespace Vrell::Content {

Box Dress(Selectable& control, const Skin& skin, float radius) {
    // Pointers hit this, and not the face, which shrinks from under them when pressed.
    control.Owner().GetOrAddComponent<Image>().SetColor(kClear);

    auto face = Fade(control, skin.top, skin.bottom, radius).Named("Face").Fill();
    face->outlineSize = 2;
    // A skin with a clear top, such as `kBare`, gets no shadow, which would otherwise surround an
    // empty face. This is settled once, from the skin passed in, and a later change of skin does
    // not revisit it.
    if (skin.top.a > 0) {
        face->shadowBlur = 10;
        face->shadowColor = kBlack.WithAlpha(0.45f);
    }
    // The glow replaces the shadow, so this has to follow the block that sets `shadowBlur`.
    if (skin.glow.a > 0) {
        Glow(face);
        face->shadowBlur = 0;
    }

    auto& look = control.Owner().AddComponent<ControlLook>();
    look.face = face;
    look.skin = skin;
    // The caller may hold the control as a plain `Selectable`, so its real type is tested here.
    // Other controls keep the default click, and callers may still change the sound afterwards.
    if (dynamic_cast<Toggle*>(&control)) look.sound = Sound::Toggle;
    return {control.GetRect(), face.GetRect()};
}

Box DressWithLabel(Selectable& control, std::string_view label, const Skin& skin) {
    const Box box = Dress(control, skin);
    // The face follows the label, and the control its face.
    auto& around = control.Owner().AddComponent<ColumnLayout>();
    around.stretchAcross = around.expandAlong = true;
    // Sits on the face and not on the control. `NavButton` relies on this same row to place its
    // icon and chevron beside the label.
    auto& inside = box.Inside().Owner().AddComponent<RowLayout>();
    inside.padding = Padding::Sides(Theme::kMargin, 0);
    inside.childAlignment = Align::Centre;
    inside.spacing = Theme::kGap;
    box.Wishes().minSize = {200, Theme::kTouchSize};
    box.FitContent();

    // Has to be the first entry, because `LabelOf` reads index 0.
    LookOf(box).inked.emplace_back(*Label(box, label).Aligned(Align::Centre));
    return box;
}

Box DressWithIcon(Selectable& control, std::string_view icon, const Skin& skin, float size, float radius) {
    Widget<Selectable>(control).Size(size, size);
    const Box box = Dress(control, skin, radius);
    LookOf(box).inked.emplace_back(*Icon(box, icon, size / 2));
    return box;
}

ControlLook& LookOf(Box control) {
    return control.Owner().Require<ControlLook>();
}

Widget<Text> LabelOf(Box control) {
    // `at` throws `std::out_of_range` when nothing has been inked, as on a fresh `Tile`.
    return LookOf(control).inked.at(0)->Require<Text>();
}

Widget<Engine::Button> Button(Box parent, std::string_view label, const Skin& skin) {
    auto button = Child<Engine::Button>(parent, NameFrom(label));
    return {*button, DressWithLabel(*button, label, skin)};
}

Widget<Engine::Button> PrimaryButton(Box parent, std::string_view label) {
    return Button(parent, label, Skins::kPrimary);
}

Widget<Engine::Button> DangerButton(Box parent, std::string_view label) {
    return Button(parent, label, Skins::kDanger);
}

Widget<Engine::Button> SuccessButton(Box parent, std::string_view label) {
    return Button(parent, label, Skins::kSuccess);
}

Widget<Engine::Button> IconButton(Box parent, std::string name, std::string_view icon, const Skin& skin) {
    auto button = Child<Engine::Button>(parent, std::move(name));
    return {*button, DressWithIcon(*button, icon, skin, Theme::kTouchSize, Theme::kRadius)};
}

Widget<Engine::Button> CloseButton(Box panel) {
    // Made a child of the panel's own object and not of its inside, so it stays apart from the
    // panel's content.
    auto button = Child<Engine::Button>(panel.Owner(), "CLOSE");
    const Box box = DressWithIcon(*button, "close", Skins::kNormal, Theme::kTouchSize, Theme::kRound);
    // Insets only the face by 10 on each side. The control keeps its full touch size, and with it
    // the area that pointers hit.
    box.Inside().Stretch(Padding::All(10));
    LabelOf(box).FontSize(36);
    LookOf(box).sound = Sound::Back;
    return Widget(*button, box).At(Align::TopRight, Vec2(-32));
}

Widget<Engine::Button> NavButton(Box parent, std::string_view label, std::string_view icon) {
    auto button = Button(parent, label, Skins::kDark).Pad(Padding::Sides(24, 0)).Gap(20);
    button.Wishes().minSize = {400, 96};
    LookOf(button).pressedScale = 0.98f;
    // The growing label takes up the spare width and so pushes the chevron to the right end.
    LabelOf(button).FontSize(34).Aligned(Align::Left).Grow();
    auto mark = Icon(button, icon, 44, Theme::kAccent);
    // The label was added first, so the icon has to move in front of it to stand at the left of
    // the row.
    mark.Owner().GetTransform().SetSiblingIndex(0);
    auto chevron = Icon(button, "chevron_right", 32, Theme::kQuiet);
    // The icon and chevron have colours of their own and are not in `inked`, so they need this
    // handler to grey out. The captures refer to the components and not to the local widgets,
    // which are gone once the function returns.
    button->onStateChanged.Wire(&*mark, [&mark = *mark, &chevron = *chevron](Selectable::State state) {
        const bool disabled = state == Selectable::State::Disabled;
        mark.SetColor(disabled ? Skins::kDisabledInk : Theme::kAccent);
        chevron.SetColor(disabled ? Skins::kDisabledInk : Theme::kQuiet);
    });
    return button;
}

Widget<Engine::Button> PictureTile(Box parent, std::string_view label, std::shared_ptr<Texture> picture,
                                   const Vec2& size) {
    auto tile = Tile(parent, NameFrom(label), size);
    LookOf(tile).pressedScale = 0.97f;
    LookOf(tile).face->outlineSize = 3;
    Picture(tile, std::move(picture)).Fill();
    // Darkens from clear to nearly opaque, so that the label can be read over a bright picture. It
    // is added after the picture in order to lie on top of it.
    auto shade = Fade(tile, Theme::kInk.WithAlpha(0), Theme::kInk.WithAlpha(0.95f)).Along(Edge::Bottom, 112);
    shade->roundnessInPixels = {0, 0, Theme::kRadius, Theme::kRadius};
    LookOf(tile).inked.emplace_back(*Label(shade, label).Fill({24, 24, 48, 12}));
    return tile;
}

}  // namespace Vrell::Content
