/*
 * Builds the settings screen and the chooser between keyboard and touch. The builders only lay out
 * widgets and hand them to the fields of SettingsUI and ControlSelector, which do the rest.
 * BuildChooser serves two paths: as a registered template, which the settings screen pushes on its
 * own stack, and directly on a canvas of its own in a driving scene. The template must be
 * registered before the settings screen can push it.
 */
#include "content/screens/Settings.h"

#include "content/screens/Interface.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "engine/scene/Time.h"
#include "game/menus/settings/ControlSelector.h"
#include "game/menus/settings/SettingsUI.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {

namespace {

Box Section(Box parent, std::string_view icon, std::string_view title) {
    auto section = RaisedPanel(parent, std::string(title)).Gap(8);
    auto heading = Row(section, 12).Pad({.bottom = 8});
    Icon(heading, icon, 32, Theme::kAccent);
    Label(heading, title).FontSize(Theme::kBodySize).Tint(Theme::kQuiet).Grow();
    return section;
}

void AddSwitches(SettingsUI& view, Box parent) {
    const Box section = Section(parent, "tune", "GENERAL");
    view.musicToggle = Switch(section, "MUSIC");
    Divider(section);
    view.soundToggle = Switch(section, "SOUND");
    Divider(section);
    view.vibrationToggle = Switch(section, "VIBRATION");
    Divider(section);
    view.personalizedAdsToggle = Switch(section, "PERSONALISED ADS");
}

// Each call of Segments makes a bar of its own, so the steering choice and the gearbox choice stay
// apart. A new segment has to go into the bar of the choice it belongs to.
void AddDrivingChoices(SettingsUI& view, Box parent) {
    auto steering = Segments(Section(parent, "steering", "TOUCH STEERING"));
    view.steeringControlToggle = Segment(steering, "WHEEL");
    view.arrowsControlToggle = Segment(steering, "ARROWS");
    view.tiltControlToggle = Segment(steering, "TILT");
    view.joystickControlToggle = Segment(steering, "JOYSTICK");

    const Box gearbox = Section(parent, "car_shift_pattern", "GEARBOX");
    auto gears = Segments(gearbox);
    view.autoGearToggle = Segment(gears, "AUTO");
    view.semiAutoGearToggle = Segment(gears, "SEMI-AUTO");
    view.manualGearToggle = Segment(gears, "MANUAL");
    Spacer(gearbox, 4);
    Caption(gearbox,
            "Auto backs up when you hold the brake. Semi-auto leaves drive and reverse to you, and manual "
            "every gear as well.");
}

void OpenChooser(const SettingsUI& view) {
    // Read before the push, so that nothing the push does to the time scale can alter the value
    // handed on. If the push gives no chooser, there is nothing to hand it to.
    const float timeScale = Time::Scale();
    if (auto* chooser = view.parentStack()->Push<ControlSelector>()) chooser->timeScaleAfter = timeScale;
}

void BuildSettings(SettingsUI& view) {
    view.isInstantView = true;
    Backdrop(view);
    auto card = Card(view, "SETTINGS", 1360);
    auto columns = Row(card, 24);
    columns->stretchAcross = true;
    // The columns take 504 + 24 + 736 = 1264 of the card's 1360, which leaves 96 for its sides.
    // Widening one means narrowing the other or widening the card.
    AddSwitches(view, Column(columns).Width(504).Spread());
    AddDrivingChoices(view, Column(columns, 24).Width(736).Spread());

    auto actions = Row(card);
    view.chooseControlsButton = Button(actions, "<icon=keyboard> CHOOSE CONTROLS");
    // The lambda refers to the view itself, since the stack to push on is asked for at the click
    // and not while the view is being built.
    view.chooseControlsButton->onClick.Wire(&view, [&view] { OpenChooser(view); });
    Spacer(actions);
    view.backButton = WithKey(PrimaryButton(actions, "<icon=chevron_left> BACK").Width(280), Key::Escape);
    LookOf(*view.backButton).sound = Sound::Back;
}

// The extra 6 is the inset of the face in ControlOption. An outer radius larger by the rim's width
// keeps the rim equally thick round the corners, so the two numbers must change together.
Sprites::Shared ChooserRim() {
    return Sprites::Rounded(Theme::kRadius + 6);
}

/// The chooser tints the button's own image, which shows as a rim round the face.
Widget<Engine::Button> ControlOption(Box row, std::string name, std::string_view icon, std::string_view explanation) {
    auto option = Tile(row, name, {400, 336}, Skins::kNormal);
    // Draws the face in by 6 on each side, which uncovers that much of the button's own image as
    // the rim.
    option.Inside().Stretch(Padding::All(6));
    LookOf(option).pressedScale = 0.98f;
    auto& rim = option.Owner().Require<Image>();
    rim.SetSprite(ChooserRim());
    // Sliced, so that the corners keep their shape when the small sprite is stretched over 400 by
    // 336.
    rim.SetType(Image::Type::Sliced);
    Icon(option, icon, 136).At(Align::Top, {0, 24});
    Heading(option, name).At(Align::Top, {0, 172});
    Caption(option, explanation).Aligned(Align::Top).Width(340).At(Align::Top, {0, 236});
    return option;
}

void BuildChooser(ControlSelector& view) {
    view.isInstantView = true;
    // A clear normal colour hides the rim of the option that isn't selected.
    view.normalColor = kClear;
    view.selectedColor = Theme::kAccent;
    auto popup = Area(view, "Popup").Fill();
    view.popupPanel = popup;
    Backdrop(popup);
    auto card = Card(popup, "HOW DO YOU DRIVE?", 960);
    auto options = Row(card, 32);
    // The arrow keys follow the order in the row: Left for the first option, Right for the second.
    // Swapping the options means swapping the keys.
    view.keyboardButton = WithKey(
        ControlOption(options, "KEYBOARD", "keyboard", "Arrows or W A S D, with a key for every switch"), Key::Left);
    view.touchButton =
        WithKey(ControlOption(options, "TOUCH", "gesture_tap", "Steering and pedals on the screen"), Key::Right);
    Caption(card, "You can change this at any time in the settings.").Aligned(Align::Centre);
    view.applyButton = WithKey(PrimaryButton(Row(card), "<icon=check_bold> APPLY").Width(360), Key::Enter);
}

}  // namespace

void RegisterSettings() {
    RegisterView(BuildSettings);
    RegisterView(BuildChooser);
    // The chooser can show first over the player's first level, so the start's warm-up prepares its rim.
    Graphic::Foresee(nullptr, ChooserRim()->texture);
}

void BuildControlChooser() {
    const Canvas& canvas = Canvas::Create("Control chooser", SortingOrder::kAboveViews);
    auto chooser = Child<ControlSelector>(canvas, "Chooser").Fill().Hidden();
    BuildChooser(*chooser);
    // The bootstrapper sits on the canvas and not on the chooser, because the chooser starts
    // hidden while the canvas stays active.
    canvas.Owner().AddComponent<ControlSelectorBootstrapper>().controlSelectorView = chooser;
}

}  // namespace Vrell::Content
