#pragma once

#include "content/theme/ControlLook.h"
#include "content/theme/Widget.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"

// A control's object is named after its label without the markup, or by the name that it is given. Its children go
// on its face, and so move with a press.
namespace Vrell::Content {

/// Gives a control of any type a face that covers it, the four looks and a click. Returns the control with that face
/// as its inside. To change more, see the `ControlLook` on its object.
Box Dress(Engine::Selectable& control, const Skin& skin, float radius = Theme::kRadius);
/// The same, with a centred label that sets its size.
Box DressWithLabel(Engine::Selectable& control, std::string_view label, const Skin& skin);
/// The same, as a square or a circle with an icon.
Box DressWithIcon(Engine::Selectable& control, std::string_view icon, const Skin& skin, float size, float radius);

ControlLook& LookOf(Box control);
/// The text or the icon of a control, for game code that changes it.
Widget<Engine::Text> LabelOf(Box control);

Widget<Engine::Button> Button(Box parent, std::string_view label, const Skin& skin = Skins::kNormal);
/// Glows. One to a screen.
Widget<Engine::Button> PrimaryButton(Box parent, std::string_view label);
Widget<Engine::Button> DangerButton(Box parent, std::string_view label);
Widget<Engine::Button> SuccessButton(Box parent, std::string_view label);
Widget<Engine::Button> IconButton(Box parent, std::string name, std::string_view icon,
                                  const Skin& skin = Skins::kNormal);
/// A round cross named "CLOSE" on the top right corner of a card or a panel.
Widget<Engine::Button> CloseButton(Box panel);
/// A wide entry of a menu, with an accented icon at its left and a chevron at its right.
Widget<Engine::Button> NavButton(Box parent, std::string_view label, std::string_view icon);

/// Round and see-through. `T` may be any control: a `Toggle` lights up while it is on.
template <class T = Engine::Button>
Widget<T> HudButton(Box parent, std::string name, std::string_view icon, float diameter = Theme::kTouchSize) {
    auto control = Child<T>(parent, std::move(name));
    return {*control, DressWithIcon(*control, icon, Skins::kHud, diameter, Theme::kRound)};
}

/// An empty face of any size, for pictures and labels to be placed on.
template <class T = Engine::Button>
Widget<T> Tile(Box parent, std::string name, const Engine::Vec2& size, const Skin& skin = Skins::kDark) {
    auto control = Child<T>(parent, std::move(name)).Size(size.x, size.y);
    return {*control, Dress(*control, skin)};
}

/// A tile that shows a picture, with its label across the bottom.
Widget<Engine::Button> PictureTile(Box parent, std::string_view label, std::shared_ptr<Engine::Texture> picture,
                                   const Engine::Vec2& size);

}  // namespace Vrell::Content
