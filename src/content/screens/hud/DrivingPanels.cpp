/*
 * Fills the driving views of the HUD with widgets and stores these in the views' fields, where the
 * game code finds them. The base is a StandardVehicleHUDView with four control layouts and a
 * dashboard. Cab switches are then added to the layouts found below the view, so the layouts have
 * to exist first. The parking and stunts views embed such a cab as a child and add their own
 * read-outs after it, while the plain driving view is built upon directly.
 */
#include "content/screens/hud/DrivingPanels.h"

#include "content/screens/DrivingControls.h"
#include "content/screens/Interface.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/RoadAids.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "game/hud/driving/FuelGauge.h"
#include "game/hud/driving/ParkingVehicleHUDView.h"
#include "game/hud/driving/StuntsVehicleHUDView.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay::HUD;

namespace Vrell::Content {

namespace {

constexpr Color kBoostBlue = Color::Hex(0x4CC9FF);

/// Lights up like a warning lamp on a dashboard, since a row of filled buttons would outshine the road.
Widget<Toggle> CabSwitch(Box row, std::string name, std::string_view icon, const Color& lamp) {
    auto toggle = HudButton<Toggle>(row, std::move(name), icon);
    // A lit face is 70% raised panel colour and 30% lamp colour. Only the last two entries get the
    // lamp colour at full strength.
    LookOf(toggle).litSkin = {Lerp(Theme::kRaised, lamp, 0.3f).WithAlpha(0.9f), Theme::kPanel, lamp, lamp};
    return toggle;
}

void CabSwitches(HUDPanelControls& layout) {
    // Left of the middle, between the steering and the speedometer.
    auto row = Row(layout, 8).Named("Switches").At(Align::Bottom, {-56, Theme::kMargin});
    // Switches join the row in the order of the calls below, so moving a call moves its switch.
    const auto add = [&](const char* name, const char* icon, const Color& lamp, Key key, const char* cap) {
        return WithKey(CabSwitch(row, name, icon, lamp), key, cap);
    };
    layout.toggleEngineToggle = add("ENGINE", "engine", Theme::kGood, Key::I, "I");
    layout.seatbeltToggle = add("SEAT BELT", "seatbelt", Theme::kGood, Key::B, "B");
    layout.leftIndicatorToggle = add("LEFT INDICATOR", "arrow_left_bold", Theme::kAccent, Key::Z, "Z");
    layout.doubleIndicatorToggle = add("HAZARD LIGHTS", "hazard_lights", Theme::kBad, Key::V, "V");
    layout.rightIndicatorToggle = add("RIGHT INDICATOR", "arrow_right_bold", Theme::kAccent, Key::X, "X");
    layout.toggleHeadlightsToggle = add("HEADLIGHTS", "car_light_dimmed", kBoostBlue, Key::F, "F");
    layout.toggleWipersToggle = add("WIPERS", "wiper", kBoostBlue, Key::G, "G");
    layout.hornButton = WithKey(HudButton(row, "HORN", "bugle"), Key::H, "H");
    // The horn loses the sound that its look carries, so a press plays no button sound along with
    // the horn.
    LookOf(*layout.hornButton).sound.reset();
    layout.indicatorToggleGroup = row.Owner().AddComponent<ToggleGroup>();
    // Lets the group rest with nothing on, as indicators do on a straight road.
    layout.indicatorToggleGroup->allowSwitchOff = true;
    ConnectToWeather(layout);
}

HUDPanelControls& ControlLayout(Box parent, std::string name, MobileLayout kind) {
    // Starts hidden, so the four layouts do not show on top of each other before one is picked.
    // The local widget is a mere handle: the layout belongs to the parent's object tree, so the
    // returned reference stays good.
    auto layout = Child<HUDPanelControls>(parent, std::move(name)).Fill().Hidden();
    DrivingLayout(layout, kind);
    return *layout;
}

void AddBareControls(StandardVehicleHUDView& view) {
    view.touchScreenHUDLayout = ControlLayout(view, "Arrows layout", MobileLayout::TouchButtons);
    view.gyroHUDLayout = ControlLayout(view, "Tilt layout", MobileLayout::Tilt);
    view.steeringWheelHUDLayout = ControlLayout(view, "Wheel layout", MobileLayout::SteeringWheel);
    view.joystickHUDLayout = ControlLayout(view, "Joystick layout", MobileLayout::Joystick);
    DrivingDashboard(view);
}

void AddControls(StandardVehicleHUDView& view) {
    AddBareControls(view);
    // The layouts are still hidden at this point, so a search without Inactive::Include would pass
    // them over and no switches would appear. Each layout gets a row of its own.
    for (auto* layout : view.Owner().GetComponentsInChildren<HUDPanelControls>(Inactive::Include)) CabSwitches(*layout);
}

/// For the panels that are no driving view themselves: one inside them, on no stack, works the layouts and switches.
void EmbedControls(Box panel) {
    AddControls(*Child<StandardVehicleHUDView>(panel, "Cab").Fill());
}

/// A column of read-outs under the HUD's buttons, as wide as those.
Widget<ColumnLayout> StatusPanel(Box parent) {
    auto panel = HudPanel(parent, "Status").At(Align::TopLeft, {Theme::kMargin, kBelowHudButtons});
    return Column(panel, 8).Width(248);
}

/// The size of a meter's bar, whose picture the start prepares too.
const Vec2 kMeterBar{204, 16};

Widget<Image> Meter(Box status, std::string_view icon, const Color& color) {
    auto line = Row(status, 12);
    Icon(line, icon, 32, color);
    return ProgressBar(line, kMeterBar.x, kMeterBar.y, color);
}

void BuildParkingPanel(ParkingVehicleHUDView& view) {
    EmbedControls(view);

    auto status = StatusPanel(view);
    auto line = Row(status, 8);
    Icon(line, "traffic_cone", 32, Theme::kAccent);
    Label(line, "HITS LEFT").FontSize(Theme::kCaptionSize).Tint(Theme::kQuiet).Grow();
    view.hitsCountText = Heading(line, "0/0");
    view.starsFillImage = Stars(status, 56);

    auto picture = Child<RawImage>(view, "Parking camera").Size(kMinimapSize, kMinimapSize);
    // The HUD's root keeps its minimap in the same corner, so this picture starts a minimap's
    // height and a gap further down.
    picture.At(Align::TopRight, {Theme::kMargin, Theme::kMargin + kMinimapSize + Theme::kGap});
    picture->texture = ParkingCameraPicture();
    // Touches pass through the picture to whatever lies behind it.
    picture->raycastTarget = false;
    Frame(picture, Theme::kAccent, 6, 6);
    Tag(picture, "<icon=video> TOP VIEW").At(Align::TopLeft, {10, 10});
    view.parkingCameraImage = picture;

    auto toast = HudPanel(view, "Advice", Theme::kRound).Pad(Padding::Sides(40, 14)).At(Align::Top, {0, 176});
    toast->outlineColor = Theme::kAccent;
    Icon(toast, "parking", 44, Theme::kAccent);
    view.miniToastText = Heading(toast, "");
    // One group on the toast lets its plate, icon and text fade together.
    view.miniToastCanvasGroup = toast.Owner().AddComponent<CanvasGroup>();
}

void BuildStuntsPanel(StuntsVehicleHUDView& view) {
    EmbedControls(view);

    auto status = StatusPanel(view);
    auto line = Row(status, 8);
    Icon(line, "timer_outline", 40, Theme::kAccent);
    view.timerText = Heading(line, "00:00.00").FontSize(48).Size(200, 56);
    view.starsFillImage = Stars(status, 48);
    view.targetsText = Caption(status, "").Aligned(Align::Centre).Tint(Theme::kText);

    // Button and ring gauge share this size, so that the gauge follows the button's rim.
    constexpr float kBoostSize = 136;
    auto boost = WithKey(HudButton(view, "BOOST", "rocket_launch", kBoostSize), Key::N, "N");
    boost.At(Align::BottomRight, {176, 448});
    view.nosButton = boost;
    view.nosFillImage = RingGauge(boost, kBoostSize, kBoostBlue).At(Align::Centre);
}

}  // namespace

void BuildDrivingPanel(StandardVehicleHUDView& view) {
    AddControls(view);
    auto status = StatusPanel(view);
    view.healthFillImage = Meter(status, "wrench", Theme::kGood);
    // Health is a field of the view, but fuel has a component of its own, which sits on the status
    // column and works the second meter.
    status.Owner().AddComponent<FuelGauge>().fillImage = Meter(status, "gas_station", Theme::kAccent);
}

Widget<StandardVehicleHUDView> BareCab(Box panel) {
    auto cab = Child<StandardVehicleHUDView>(panel, "Cab").Fill();
    AddBareControls(*cab);
    return cab;
}

void RegisterDrivingPanels() {
    RegisterView(BuildDrivingPanel);
    RegisterView(BuildParkingPanel);
    RegisterView(BuildStuntsPanel);
    // The minimal view gets no widgets, but is registered like the rest. The plus turns the lambda
    // into a plain function pointer, the same kind of argument as the named builders.
    RegisterView(+[](MinimalVehicleHUDView& /*view*/) {});
    ForeseeProgressBar(kMeterBar.x, kMeterBar.y);
}

}  // namespace Vrell::Content
