/*
 * Builds the garage, the upgrade screen and photo mode out of interface parts, and stores the
 * parts that the game code works with in the fields of each view. The builders set up layout, keys
 * and icons, while texts such as names and prices start out empty or provisional. Two small
 * components, TruckSheet and MaxedLook, run late in each frame and derive colours, coins and
 * buttons from what is active at that moment, so the views need not tell them about changes.
 */
#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/screens/menus/Menus.h"
#include "content/theme/Shortcuts.h"
#include "engine/ui/UiTween.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/garage/GarageCameraView.h"
#include "game/menus/garage/GarageDragToSnapshot.h"
#include "game/menus/garage/GarageUI.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/garage/UpgradeUI.h"
#include "game/menus/player/TopBarUI.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

constexpr float kPanelWidth = 520;

/// Says which of the catalogue's trucks is on show, and dresses its price line as a price or as a state.
class TruckSheet : public Component {
public:
    Ref<GarageUI> garage;
    Ref<Text> number;
    Ref<SceneObject> coin;
    Ref<SceneObject> tick;

protected:
    // Polls instead of listening, late in the frame, so that it sees what the frame's other
    // updates left behind. Without a showroom there is nothing to count, and the sheet stays as it
    // was.
    void OnLateFrame() override {
        const GarageVehicleManager* showroom = GarageVehicleManager::Instance();
        if (!showroom) return;
        // The counter starts at zero, so 0 with twelve trucks reads "Truck 1 of 12".
        number->SetText(fmt::format("Truck {} of {}", showroom->counter + 1, showroom->vehicleObjects.size()));
        // The buy button's own flag decides between price and state. It is read without regard to
        // its parents, so hiding the whole screen does not turn a price into a tick.
        const bool forSale = garage->buyButton->Owner().IsActiveSelf();
        coin->SetActive(forSale);
        tick->SetActive(!forSale);
        garage->priceText->SetColor(forSale ? Theme::kAccent : Theme::kGood);
    }
};

// The view keeps the name, price and bars, and the sheet component keeps the counter, coin and
// tick. The coin and the tick share the price row, and TruckSheet shows one of them at a time.
void AddSheet(GarageUI& view, Box parent) {
    auto panel = Panel(parent, "Sheet").Gap(20);
    auto& sheet = panel.Owner().AddComponent<TruckSheet>();
    sheet.garage = view;
    auto heading = Column(panel, 0);
    sheet.number = Label(heading, "").FontSize(24).Tint(Theme::kQuiet);
    view.vehicleNameText = Title(heading, "").Height(76);
    auto price = Row(heading, 12).Height(48).Gather(Align::Left);
    sheet.coin = SpriteImage(price, Sprites::Coin(), 40);
    sheet.tick = Icon(price, "check_circle", 36, Theme::kGood);
    view.priceText = Label(price, "").FontSize(36);
    Divider(panel);

    // Takes the view's fields by reference and fills them with the parts of the new bar. The width
    // is the panel's less a margin on both sides.
    const auto addBar = [&](std::string_view label, Ref<Image>& current, Ref<Image>& maximum) {
        const StatBarParts bar = StatBar(panel, label, kPanelWidth - 2 * Theme::kMargin);
        current = bar.current;
        maximum = bar.maximum;
    };
    addBar("<icon=engine> POWER", view.powerFillBar, view.powerMaxFillBar);
    addBar("<icon=steering> HANDLING", view.handlingFillBar, view.handlingMaxFillBar);
    addBar("<icon=car_brake_alert> BRAKES", view.brakesFillBar, view.brakesMaxFillBar);
}

void BuildGarage(GarageUI& view) {
    // An invisible image over the whole view that takes the drags. It is made before the screen
    // and so lies behind it, which leaves the buttons on top within reach.
    auto showroom = Child<Image>(view, "Showroom").Fill().Tint(kClear);
    auto screen = MenuScreen(view, "GARAGE");
    auto& look = showroom.Owner().AddComponent<Gameplay::GarageDragToSnapshot>();
    look.groupsToHide.emplace_back(*screen);
    // The top bar belongs to another view and is looked up once, here. It must exist by now, or it
    // will stay visible while the rest hides.
    if (const auto* bar = FindFirst<TopBarUI>()) look.groupsToHide.emplace_back(bar->Require<CanvasGroup>());

    SideShade(screen);
    auto side = Column(screen).Width(kPanelWidth).At(Align::TopLeft, {Theme::kMargin, kMenuTop});
    AddSheet(view, side);
    view.upgradeButton = NavButton(side, "UPGRADE", "wrench");
    view.customizeButton = NavButton(side, "CUSTOMIZE", "spray");

    // From the middle, so that they stay beside the truck on a wide screen.
    view.leftArrowButton =
        WithKey(HudButton(screen, "PREVIOUS", "chevron_left", 104), Key::Left).At(Align::Centre, {-324, 0});
    // The arrows are 1200 apart around a point 276 right of the centre, because the panel on the
    // left covers part of the screen.
    view.rightArrowButton =
        WithKey(HudButton(screen, "NEXT", "chevron_right", 104), Key::Right).At(Align::Centre, {876, 0});
    auto hint = HudPanel(screen, "Hint", Theme::kRound).At(Align::BottomLeft, {Theme::kMargin, 48});
    Icon(hint, "camera", 32, Theme::kAccent);
    Caption(hint, "Drag to look round the truck. Keep holding for photo mode.").Tint(Theme::kText);

    // Both buttons sit in the same corner and answer to Enter, so only one may be active at a
    // time. TruckSheet also reads this button's state to tell whether the truck is for sale.
    view.buyButton = MainAction(screen, "<icon=cart> BUY");
    view.playButton = MainAction(screen, "PLAY <icon=play>");
}

/// A stat that is fully upgraded has no price, and nothing to press.
class MaxedLook : public Component {
public:
    Ref<UpgradeableButton> row;
    Ref<SceneObject> coin;

protected:
    void OnLateFrame() override {
        // The last pip is lit only at the final stage. The list must not be empty, as back() has
        // no meaning then; UpgradeRow puts three in it.
        const bool maxed = row->stageIndicators.back()->IsActiveSelf();
        coin->SetActive(!maxed);
        // Written in each frame, so it overrides what other code sets on this button. A further
        // reason to lock it has to be added here.
        row->interactButton->SetInteractable(!maxed);
    }
};

// Builds one stat's row and answers its component, which stays owned by the panel's scene object.
// The words take the width that icon and button leave.
UpgradeableButton& UpgradeRow(Box parent, const std::string& name, std::string_view icon, std::string_view effect) {
    auto panel = Panel(parent, name + " row").Pad(Padding::All(24)).Gap(20);
    auto& row = panel.Owner().AddComponent<UpgradeableButton>();
    auto top = Row(panel, 20);
    Icon(top, icon, 64, Theme::kAccent);
    auto words = Column(top, 0).Width(0).Grow().Gather(Align::Left);
    row.nameText = Heading(words, name);
    Caption(words, effect);

    // The label starts as the stat's name and is handed over below as the price text, so the name
    // stands there until a price is written.
    auto buy = SuccessButton(top, name).Width(208).Pad({}).Gap(8);
    LabelOf(buy).FontSize(34);
    auto& look = panel.Owner().AddComponent<MaxedLook>();
    look.row = row;
    look.coin = SpriteImage(buy, Sprites::Coin(), 36);
    // The coin is added after the label, so it is moved to the front to stand left of the price.
    look.coin->GetTransform().SetSiblingIndex(0);
    row.interactButton = buy;
    row.priceText = LabelOf(buy);

    auto bottom = Row(panel, 20);
    const StatBarParts bar = StatBar(bottom, "", 384);
    // The row has its own heading, so the bar's name line is hidden with its parent and takes up
    // no room.
    bar.name.Owner().Parent()->SetActive(false);
    row.currentFill = bar.current;
    row.nextFill = bar.next;
    row.maxFill = bar.maximum;
    auto pips = Row(bottom, 8);
    // The dark socket stays in view and only the green plate inside it is switched. With two
    // stages bought, two sockets are filled and the third is empty.
    for (int stage = 0; stage < 3; ++stage) {
        auto socket = Plate(pips, Theme::kLine, 4).Size(64, 16);
        row.stageIndicators.emplace_back(Plate(socket, Theme::kGood, 4).Fill().Owner());
    }
    return row;
}

void BuildUpgrades(UpgradeUI& view) {
    auto screen = MenuScreen(view, "UPGRADES");
    SideShade(screen);
    auto rows = Column(screen).Width(660).At(Align::TopLeft, {Theme::kMargin, kMenuTop});
    // The name is read once, while the screen is built, and does not follow a later change of
    // truck. Without a current profile the line is left out.
    if (const auto truck = GarageVehicleManager::CurrentProfile())
        HudText(rows, truck->vehicleName, 40).Aligned(Align::Left);
    view.powerUpgradeButton = UpgradeRow(rows, "POWER", "engine", "Pull away harder");
    view.handlingUpgradeButton = UpgradeRow(rows, "HANDLING", "steering", "Steer more sharply");
    view.brakesUpgradeButton = UpgradeRow(rows, "BRAKES", "car_brake_alert", "Stop in less room");
    view.closeButton = MainAction(screen, "<icon=check_bold> DONE");
}

/// The corners of a viewfinder.
void AddViewfinder(Box parent) {
    for (const Align corner : {Align::TopLeft, Align::TopRight, Align::BottomLeft, Align::BottomRight}) {
        // Each corner gets a flat bar and an upright one. Both are anchored to the corner itself,
        // so they overlap there and form an L.
        for (const Vec2& size : {Vec2(96, 6), Vec2(6, 96)}) Plate(parent, kWhite, 3).Size(size.x, size.y).At(corner);
    }
}

void AddSavedNotice(GarageCameraView& view, Box parent) {
    auto layer = Layer(parent, "Saved");
    layer->alpha = 0;
    auto notice = HudPanel(layer, "Notice", Theme::kRound).At(Align::Bottom, {0, 56});
    Icon(notice, "check_circle", 32, Theme::kGood);
    Body(notice, fmt::format("Saved to your pictures, in the album {}", view.albumName));
    // The handler keeps a reference to the layer's group, so it must not run once the layer is
    // gone.
    GameEventSystem::OnStateChanged.Wire(&*layer, [&group = *layer](const std::string& state) {
        if (state != "SNAPSHOT_SAVED") return;
        // A second picture may be saved while the notice is still fading. Ending the old fade
        // first keeps two of them from pulling at the same alpha.
        Tween::KillAll(group);
        // The fade takes 0.4 seconds after a delay of 2, so the notice is gone 2.4 seconds after
        // the save. Unscaled time keeps it going while the game is slowed or paused.
        UiTween::Fade(group, 0, 0.4f).From(1).SetDelay(2).Unscaled();
    });
}

void BuildPhotoMode(GarageCameraView& view) {
    view.isInstantView = true;
    auto controls = Layer(view, "Controls");
    // The viewfinder, notice, title and buttons are all put in this one layer, so the view can
    // hide them together through its group.
    view.mainUiGroup = controls;
    AddViewfinder(controls);
    AddSavedNotice(view, controls);
    Label(HudPanel(controls, "Title", Theme::kRound).At(Align::TopLeft, {64, 64}), "<icon=camera> PHOTO MODE");
    view.closeButton = WithKey(HudButton(controls, "CLOSE", "close"), Key::Escape).At(Align::TopRight, {64, 64});

    auto shutter = Child<Engine::Button>(controls, "SHUTTER");
    DressWithIcon(*shutter, "camera_iris", Skins::kPrimary, 152, Theme::kRound);
    LookOf(shutter).sound = Sound::Shutter;
    view.takeSnapshotButton = WithKey(shutter, Key::Space).At(Align::BottomRight, {72, 72});
}

}  // namespace

void RegisterGarage() {
    RegisterView(BuildGarage);
    RegisterView(BuildUpgrades);
    RegisterView(BuildPhotoMode);
}

}  // namespace Vrell::Content
