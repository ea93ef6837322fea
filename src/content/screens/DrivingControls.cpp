/*
 * Builds the on-screen driving controls in two halves. DrivingLayout makes the steering for one
 * layout, the pedals and the handbrake, with a list of keys as the alternative; DrivingDashboard
 * makes the readouts, the view buttons and the gear controls that do not depend on the layout.
 * Held buttons act through a HoldControl, while the gear levers send presses to a selector and
 * redraw themselves from its directionChanged event. Where several variants exist, they are built
 * together and a switch component gets references to them.
 */
#include "content/screens/DrivingControls.h"

#include "content/screens/GearStick.h"
#include "content/theme/Kit.h"
#include "content/trucks/DrivingRig.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/controls/Dashboard.h"
#include "engine/vehicle/controls/TouchControls.h"
#include "game/vehicles/DrivingAids.h"
#include "game/vehicles/gears/GearControls.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Action = HoldControl::Action;
using Theme::kGap;
using Theme::kMargin;

const Vec2 kThrottleSize{144, 272};
const Vec2 kBrakeSize{192, 168};
// Clears the throttle: 144 is its width and 24 the gap. This and kAboveThrottle repeat the numbers
// in kThrottleSize, so they have to change with it.
constexpr float kBrakeFromRight = kMargin + 144 + 24;
constexpr float kAboveThrottle = kMargin + 272 + 24;
constexpr float kWheelSize = 320;

// Makes a control act for as long as it is held, and returns the same widget so that placing it
// can follow in the same expression.
template <class T>
Widget<T> Holding(Widget<T> control, Action action) {
    control.Owner().template AddComponent<HoldControl>().action = action;
    LookOf(control).sound.reset();  // The truck answers instead.
    return control;
}

Widget<Engine::Button> Pedal(Box parent, const std::string& name, const Vec2& size, const Color& tread, Action action) {
    auto pedal = Holding(Tile(parent, name, size, Skins::kHud), action);
    // Tread bars every 28 units, starting above the label and stopping 24 short of the top. The
    // throttle, 272 high, gets seven, from 64 to 232; the brake, 168 high, gets three, at 64, 92
    // and 120.
    for (float y = 64; y < size.y - 24; y += 28) {
        Plate(pedal, tread.WithAlpha(0.75f), Theme::kRound).Size(size.x - 56, 10).At(Align::Bottom, {0, y});
    }
    Label(pedal, name).FontSize(Theme::kBodySize).At(Align::Bottom, {0, 18});
    return pedal;
}

void Pedals(Box parent) {
    Pedal(parent, "GAS", kThrottleSize, Theme::kGood, Action::Throttle).At(Align::BottomRight);
    auto brake = Pedal(parent, "BRAKE", kBrakeSize, Theme::kBad, Action::Brake);
    brake.At(Align::BottomRight, {kBrakeFromRight, kMargin});

    // The brake pedal feeds two components: the HoldControl from Holding and this BrakeButton. The
    // relay passes both the press and the release on, since a StartBrake without its EndBrake
    // would leave the braking on.
    auto& assist = brake.Owner().AddComponent<BrakeButton>();
    assist.multiplier = 1;
    auto& presses = brake.Owner().AddComponent<PointerRelay>();
    presses.onPointerDown.Wire(&assist, &BrakeButton::StartBrake);
    presses.onPointerUp.Wire(&assist, &BrakeButton::EndBrake);
}

void Arrows(Box parent) {
    constexpr float kSize = 184;
    Holding(HudButton(parent, "STEER LEFT", "arrow_left_bold", kSize), Action::SteerLeft).At(Align::BottomLeft);
    Holding(HudButton(parent, "STEER RIGHT", "arrow_right_bold", kSize), Action::SteerRight)
        .At(Align::BottomLeft, {kMargin + kSize + 24, kMargin});
}

/// A round see-through base in the bottom left corner that takes the pointer.
template <class T>
Widget<T> Dial(Box parent, std::string name) {
    auto dial = Child<T>(parent, std::move(name)).Size(kWheelSize, kWheelSize).At(Align::BottomLeft);
    // The controls measure from their pivot, so the part that takes the pointer is pivoted in its middle.
    dial.GetRect().SetPivot(Vec2{0.5f});
    // With the pivot in the middle, the position has to include half the size: the margin plus 160
    // on both axes puts the dial's corner back at the margin.
    dial.GetRect().SetAnchoredPosition(Vec2{kMargin + kWheelSize / 2});
    // Plates are decoration elsewhere; this one takes the pointer, so that the whole round base
    // can be gripped and not just the parts drawn on it.
    Plate(dial, Theme::kInk.WithAlpha(0.35f), Theme::kRound).Fill()->raycastTarget = true;
    return dial;
}

void SteeringWheel(Box parent) {
    auto control = Dial<SteeringWheelControl>(parent, "STEERING WHEEL");
    // The drawn wheel has an object of its own, so that it can turn while the base that is
    // measured from stays still.
    auto wheel = Area(control, "Wheel").Fill();
    // The bar is 272 wide and ends 24 short of the edge on both sides. The rim is drawn after it,
    // 40 thick, and covers the ends. The lower spoke runs from 24 up to the centre at 160.
    Plate(wheel, Theme::kLine).Size(kWheelSize - 48, 44).At(Align::Centre, {0, 0});
    Plate(wheel, Theme::kLine).Size(44, kWheelSize / 2 - 24).At(Align::Bottom, {0, 24});
    Frame(wheel, Theme::kRaised, 40, Theme::kRound);
    Frame(wheel, kWhite.WithAlpha(0.4f), 3, Theme::kRound);
    // A mark at the top of the rim shows how far the wheel is turned.
    Plate(wheel, Theme::kAccent, 4).Size(16, 36).At(Align::Top, {0, 3});
    auto hub = Plate(wheel, Theme::kRaised, Theme::kRound).Size(112, 112).At(Align::Centre, {0, 0});
    Frame(hub, kWhite.WithAlpha(0.3f), 3, Theme::kRound);
    Icon(hub, "truck", 56, Theme::kQuiet).At(Align::Centre, {0, 0});
    control->wheel = wheel;
}

void Joystick(Box parent) {
    auto control = Dial<JoystickControl>(parent, "JOYSTICK");
    Frame(control, kWhite.WithAlpha(0.35f), 3, Theme::kRound);
    Icon(control, "chevron_up", 56, Theme::kGood).At(Align::Top, {0, 8});
    Icon(control, "chevron_down", 56, Theme::kBad).At(Align::Bottom, {0, 8});
    Icon(control, "chevron_left", 56).At(Align::Left, {8, 0});
    Icon(control, "chevron_right", 56).At(Align::Right, {8, 0});
    // Made after the chevrons, so that the knob passes over them.
    auto knob = Plate(control, Theme::kLine, Theme::kRound).Size(136, 136).At(Align::Centre, {0, 0});
    Frame(knob, Theme::kAccent, 5, Theme::kRound);
    control->knob = knob.GetRect();
    control->reach = 96;
}

void TiltHint(Box parent) {
    auto hint = HudPanel(parent, "TILT").At(Align::BottomLeft);
    // The panel arranges its direct children. The icon sits in a holder of fixed size, so that it
    // can turn without moving the text beside it.
    auto holder = Area(hint, "Indicator").Size(72, 72);
    auto phone = Icon(holder, "steering", 64, Theme::kAccent).At(Align::Centre, {0, 0});
    // The wording is chosen once, when the hint is built: without a tilt reading it names the
    // arrow keys instead.
    Label(hint, Input::Tilt() ? "TILT TO STEER" : "STEER WITH <icon=arrow_left_bold> <icon=arrow_right_bold>");
    hint.Owner().AddComponent<TiltControl>().indicator = phone;
}

Widget<UI::RectangleGraphic> KeyList(Box parent) {
    auto panel = HudPanel(parent, "Keys").At(Align::BottomLeft);
    auto keys = Column(panel, 4);
    auto meanings = Column(panel, 4);
    // Keys and meanings stand in separate columns, and they line up only because both use rows of
    // the same height. Wrapping is off so that no meaning needs a second line.
    for (const auto& [key, meaning] : {std::pair{"W A S D", "Drive (or arrows)"},
                                       {"SPACE", "Handbrake"},
                                       {"Q / E", "Gear down / up"},
                                       {"C", "Camera"}}) {
        Label(keys, key).FontSize(Theme::kCaptionSize).Tint(Theme::kAccent).Height(30);
        Caption(meanings, meaning).Tint(Theme::kText).Height(30)->EditStyle().wrap = false;
    }
    return panel;
}

void Speedometer(Box parent) {
    constexpr float kSize = 176;
    auto dial = Plate(parent, Theme::kPanel.WithAlpha(0.78f), Theme::kRound).Named("Speedometer").Size(kSize, kSize);
    // Stands to the left of the brake: the brake's own offset, plus its width of 192, plus a gap
    // of 24.
    dial.At(Align::BottomRight, {kBrakeFromRight + kBrakeSize.x + 24, kMargin});
    auto& readout = dial.Owner().AddComponent<VehicleReadout>();
    readout.revsFill = RingGauge(dial, kSize - 8).At(Align::Centre, {0, 0});
    // The texts have fixed sizes around the centre, so that a change from one digit to three does
    // not shift anything. "N" and "0" show until the readout writes its own values.
    readout.gearText = HudText(dial, "N").Named("Gear").Tint(Theme::kAccent).Size(60, 32).At(Align::Centre, {0, 48});
    readout.speedText = HudText(dial, "0", Theme::kTitleSize).Named("Speed").Size(130, 72).At(Align::Centre, {0, 0});
    HudText(dial, "KM/H", Theme::kCaptionSize).Tint(Theme::kQuiet).Size(80, 28).At(Align::Centre, {0, -44});
}

// A lever with D above and R below and a knob that slides behind the letters. It only displays and
// holds the selector; the two callers decide what a press does.
Widget<Engine::Button> GearLever(Box parent) {
    const Vec2 slot{88, 76};
    // The knob is 76 high, so at 42 above the centre it covers 4 to 80, and at 42 below the same
    // on the other side. The two places do not overlap, and both stay within the 88 from centre to
    // edge.
    constexpr float kTravel = 42;
    auto lever = Tile(parent, "GEAR", {104, 176}, Skins::kHud).At(Align::BottomRight, {kMargin, kAboveThrottle});
    const Ref<RectTransform> knob =
        Plate(lever, Theme::kAccent, 10).Size(slot.x, slot.y).At(Align::Centre, {0, kTravel}).GetRect();
    const auto letter = [&](std::string_view text, float y) -> Ref<Text> {
        return Heading(lever, text).Aligned(Align::Centre).Size(slot.x, slot.y).At(Align::Centre, {0, y});
    };
    const Ref<Text> drive = letter("D", kTravel);
    const Ref<Text> reverse = letter("R", -kTravel);
    // The knob starts at D, so that letter starts in the colour that reads on the accent.
    drive->SetColor(Theme::kOnAccent);

    auto& selector = lever.Owner().AddComponent<DashboardGearButton>();
    // The references are captured by value because the handler outlives this function. The knob
    // follows the event and not the press, so a change of direction that comes from elsewhere
    // moves it too.
    selector.directionChanged.Wire([=](DashboardGearButton::Direction direction) {
        const bool forward = direction == DashboardGearButton::Direction::Drive;
        knob->SetAnchoredPosition({0, forward ? kTravel : -kTravel});
        drive->SetColor(forward ? Theme::kOnAccent : Theme::kText);
        reverse->SetColor(forward ? Theme::kText : Theme::kOnAccent);
    });
    return lever;
}

Widget<Engine::Button> AutomaticLever(Box parent) {
    auto lever = GearLever(parent);
    lever->onClick.Wire(&lever->Require<DashboardGearButton>(), &DashboardGearButton::Toggle);
    return lever;
}

/// The only way into reverse in that setting, so it returns to drive for each vehicle that is handed over.
Widget<Engine::Button> SemiAutomaticLever(Box parent) {
    auto lever = GearLever(parent);
    auto& button = lever.Owner().AddComponent<GearButton>();
    button.button = lever->Require<DashboardGearButton>();
    // The listener gets an event of its own, raised whenever the player's vehicle changes. The
    // handler shares ownership of it through the captured pointer.
    button.listener.Event = std::make_shared<GameEvent>();
    PlayerVehicles::vehicleChanged.Wire(&button, [event = button.listener.Event] { event->Raise(); });
    // The press goes to the GearButton here, not straight to the selector as in AutomaticLever.
    // The handler below works the other way round and keeps the button's look in step with the
    // selector's direction.
    lever->onClick.Wire(&button, &GearButton::ClickButton);
    button.button->directionChanged.Wire(&button, [&button](DashboardGearButton::Direction direction) {
        if (direction == DashboardGearButton::Direction::Drive) return button.ShowForward();
        button.ShowReverse();
    });
    return lever;
}

// All three gear controls are built at once and start hidden; the switch holds them and has to
// show the one that fits the setting.
void GearSelector(Box parent) {
    auto& choice = parent.Owner().AddComponent<GearControlSwitch>();
    choice.automatic = AutomaticLever(parent).Hidden();
    choice.semiAutomatic = SemiAutomaticLever(parent).Hidden();
    choice.manual = GearStick(parent).Hidden();
}

void ViewButtons(Box parent) {
    constexpr float kFromRight = kMargin + 104 + kGap;
    auto camera = HudButton(parent, "CAMERA", "video").At(Align::BottomRight, {kFromRight, kAboveThrottle});
    camera->onClick.Wire([] {
        // The camera is looked up at every press, since it may change with the vehicle. Without
        // one the press does nothing.
        if (PlayerCamera* view = PlayerCamera::Active()) view->NextMode();
    });

    auto frame = Plate(parent, Theme::kPanel).Named("Mirror picture").Size(296, 296).Hidden();
    frame.At(Align::BottomLeft, {kMargin, kMargin + kWheelSize + 24});
    auto glass = Child<RawImage>(frame, "Glass").Fill({8, 8, 8, 8});
    glass->texture = MirrorPicture();
    // The horizontal texture coordinate runs from 1 to 0, which swaps left and right as a mirror
    // does.
    glass->SetUvRect({{1, 0}, {0, 1}});

    auto mirror = HudButton<Toggle>(parent, "MIRROR", "mirror_rectangle");
    mirror.At(Align::BottomRight, {kFromRight + Theme::kTouchSize + kGap, kAboveThrottle});
    mirror->onValueChanged.Wire([picture = Ref<SceneObject>(frame.Owner())](bool on) {
        RearViewCameraController* cameras = RearViewCameraController::instance;
        // The picture shows only if there is a camera controller to feed it. Without one the
        // toggle can be on while the frame stays hidden.
        picture->SetActive(on && cameras);
        if (cameras && on) cameras->showRearViewCam();
        if (cameras && !on) cameras->hideRearViewCam();
    });
}

}  // namespace

Widget<RectTransform> DrivingLayout(Box parent, MobileLayout layout) {
    auto area = Area(parent, "Driving controls").Fill();
    // Everything for touch sits under one area, so that the switch below can replace it as a whole
    // with the key list.
    auto touch = Area(area, "Touch").Fill();
    // Only the steering differs between layouts; the pedals and the handbrake after the switch are
    // common to all four.
    switch (layout) {
        case MobileLayout::TouchButtons: Arrows(touch); break;
        case MobileLayout::Tilt: TiltHint(touch); break;
        case MobileLayout::SteeringWheel: SteeringWheel(touch); break;
        case MobileLayout::Joystick: Joystick(touch); break;
    }
    Pedals(touch);
    Holding(HudButton(touch, "HANDBRAKE", "car_brake_parking"), Action::Handbrake)
        .At(Align::BottomRight, {kBrakeFromRight + 52, kMargin + kBrakeSize.y + kGap});

    auto& choice = area.Owner().AddComponent<ControllerTypeSwitch>();
    choice.touchOnly = touch;
    choice.keyboardOnly = KeyList(area).Hidden();
    return area;
}

Widget<RectTransform> DrivingDashboard(Box parent) {
    auto area = Area(parent, "Dashboard").Fill();
    Speedometer(area);
    ViewButtons(area);
    GearSelector(area);
    return area;
}

}  // namespace Vrell::Content
