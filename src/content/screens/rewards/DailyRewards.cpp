/*
 * Builds the seven-day reward screen and the lasting objects that work with it: the reward
 * manager, the notification manager and the canvas for flying coins. AddWeek adds the slots in day
 * order, and that order alone gives each slot its number. The screen finds the lasting objects by
 * lookup, the notification manager when the view is built and the coin canvas when a coin reward
 * is announced, so BuildDailyRewards has to run before them. The banner is tied to the view's own
 * life through components on it.
 */
#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/screens/rewards/Rewards.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "content/trucks/TruckCatalogue.h"
#include "engine/render/Portrait.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/player/TopBarUI.h"
#include "game/menus/rewards/DailyRewardManager.h"
#include "game/menus/rewards/DailyRewardScreen.h"
#include "game/menus/widgets/SpawnAnimateCoins.h"
#include "game/services/ads/SceneAds.h"
#include "game/services/ads/ZoldAdCaller.h"
#include "game/utility/EventDrivers.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr Vec2 kSlotSize{264, 240};
// As tall as two rows of slots and the gap between them, so the seventh day stands level with the
// grid of the other six.
constexpr Vec2 kPrizeSize{424, 2 * kSlotSize.y + Theme::kGap};
constexpr const char* kCoinFlightName = "Reward coins";

/// Returns the place for its picture.
Box AddSlot(DailyRewardScreen& view, Box parent, const Vec2& size, std::string_view reward) {
    // Counted before the slot is added: with two slots in the list this one becomes DAY 3. Slots
    // must therefore be added in day order, and none may be left out.
    const std::string day = fmt::format("DAY {}", view.daySlots.size() + 1);
    auto tile = Area(parent, day).Size(size.x, size.y);
    auto& slot = tile.Owner().AddComponent<DayViewButton>();
    view.daySlots.emplace_back(slot);

    Fade(tile, Theme::kRaised.Shaded(1.3f), Theme::kRaised, Theme::kRadius).Fill();
    // Lies over the plain face and covers it entirely, so showing or hiding this one object
    // switches the tile between its two looks.
    auto highlight = Fade(tile, Color::Hex(0x6B4A10), Theme::kRaised, Theme::kRadius).Fill();
    Glow(highlight, Theme::kAccent, 16);
    Frame(highlight, Theme::kAccent);
    slot.activeHighlight = highlight;

    Label(tile, day).FontSize(Theme::kBodySize).At(Align::TopLeft, {20, 14});
    auto picture = Area(tile, "Picture").Fill({16, 16, 48, 60});
    Label(tile, reward).At(Align::Bottom, {0, 16});
    slot.lockedIcon = Icon(tile, "@lock", 28, Theme::kQuiet).At(Align::TopRight, {16, 16});

    // Made after the picture area and the labels so that it is drawn over them and dims them. The
    // picture itself is put in later by the caller, but inside its area, and so it still ends up
    // underneath.
    auto claimed = Plate(tile, Theme::kInk.WithAlpha(0.7f)).Named("Claimed").Fill();
    auto tick = Plate(claimed, Theme::kGood, Theme::kRound).Size(80, 80).At(Align::Centre);
    Icon(tick, "check_bold", 48, Theme::kInk).At(Align::Centre);
    slot.claimedIcon = claimed;
    return picture;
}

void AddCashSlot(DailyRewardScreen& view, Box grid, int amount, int coins) {
    const Box picture = AddSlot(view, grid, kSlotSize, UI::Parts::WithSeparators(amount) + " COINS");
    for (int coin = 0; coin < coins; ++coin) {
        // Centres the group on the tile: two coins stand at -22 and 22, three at -44, 0 and 44.
        // The halving is done in floating point, since with whole numbers two coins would land at
        // 0 and 44. Coins are 96 wide and 44 apart, so they overlap.
        const float across = 44 * (static_cast<float>(coin) - static_cast<float>(coins - 1) / 2);
        SpriteImage(picture, Sprites::Coin(), 96).At(Align::Centre, {across, 0});
    }
}

void AddItemSlot(DailyRewardScreen& view, Box grid, std::string_view reward, const Sprites::Shared& sprite, float size,
                 const Color& tint = kWhite) {
    SpriteImage(AddSlot(view, grid, kSlotSize, reward), sprite, size).Tint(tint).At(Align::Centre);
}

Sprites::Shared PrizePicture() {
    // The truck is built and rendered inside the function given to the cache, so a picture already
    // held under this name spares the whole portrait.
    return Resources::Cached("Daily prize", [] {
        return std::make_shared<Sprite>(Portrait(512, 512, [](Studio& studio) {
            const Vec3 view{-0.65f, -0.14f, -1};
            BuildTruck(studio.stage, TruckCatalogue::Get()->designs.at(DailyRewardScreen::kDay7Vehicle));
            studio.camera.clear = Camera::Clear::Color;
            // A clear background leaves only the truck in the picture, and the tile's own gradient
            // shows around it.
            studio.camera.background = kClear;
            studio.camera.fieldOfView = 24;
            studio.sunDirection = {-0.3f, -0.7f, -0.65f};
            studio.FrameSubject(view, 1);
        }));
    });
}

void AddWeek(DailyRewardScreen& view, Box card) {
    const auto catalogue = TruckCatalogue::Get();
    const CustomizationDatabase& items = *catalogue->customizationDatabase;
    auto week = Row(card);
    // Three columns hold days 1 to 6 in two rows. The prize goes into the row beside the grid
    // rather than into it, because it has its own size.
    auto grid = Grid(week, kSlotSize, 3);
    AddCashSlot(view, grid, DailyRewardScreen::kDay1Cash, 1);
    AddItemSlot(view, grid, "NEW PAINT", Sprites::Icon("format_paint"), 120, Color::Hex(0x4FC3FF));
    AddCashSlot(view, grid, DailyRewardScreen::kDay3Cash, 2);
    // The icon is that of the last set in the database, as with the spoiler below. Both lists must
    // have at least one entry.
    AddItemSlot(view, grid, "NEW RIMS", items.rims.back().icon, 128);
    AddCashSlot(view, grid, DailyRewardScreen::kDay5Cash, 3);
    AddItemSlot(view, grid, "NEW SPOILER", items.spoilers.back().icon, 200);
    // The name uses the same index as the design in PrizePicture, which keeps the words and the
    // picture on one truck.
    const auto& prize = catalogue->allVehicles.at(DailyRewardScreen::kDay7Vehicle)->vehicleName;
    SpriteImage(AddSlot(view, week, kPrizeSize, prize), PrizePicture(), 392).At(Align::Centre);
}

void FlyCoinsToTopBar() {
    const SceneObject* object = FindByName(kCoinFlightName);
    const auto* topBar = FindFirst<UI::TopBarUI>();
    // The flight is only for show, so with no canvas, no bar or no coin text to fly to, the event
    // passes without it.
    if (!object || !topBar || !topBar->coinsText) return;
    auto& flight = object->Require<SpawnAnimateCoins>();
    // BuildDailyRewards leaves the destination unset, so it has to be given before the coins are
    // spawned. Setting it for each flight also follows a bar that has been built anew.
    flight.destinationLocation = topBar->coinsText->GetTransform();
    flight.SpawnCoins();
}

void ShowBannerWhileOpen(DailyRewardScreen& view) {
    // Only the rectangular banner is turned off here; the top banner is the one that the handler
    // below hides.
    view.Owner().AddComponent<AdsBannerShowOnEnable>().showMrectBanner = false;
    auto& life = view.Owner().AddComponent<LifecycleEventDriver>();
    // Narrows the driver to the one event that is wired here.
    life.activePhases = LifecyclePhase::Destroyed;
    life.DestroyEvent.Wire([] {
        const auto* stack = UI::GlobalViewStack::Instance();
        // A new copy of this screen may already be on the stack when the old one is destroyed, and
        // hiding the banner then would take it from the new one. With no stack left, nothing can
        // have reopened and the banner goes. The handler captures nothing, so it never touches the
        // view that is going away.
        const bool reopened = stack && stack->FindWindow<DailyRewardScreen>();
        if (!reopened) Quen::AdsImplementation::ZoldAdCaller::HideTopBanner();
    });
}

void BuildDailyRewardScreen(DailyRewardScreen& view) {
    view.isInstantView = true;
    Backdrop(view);
    auto card = Card(view, "DAILY REWARDS", 0).At(Align::Centre, {0, -96});
    view.rewardPanel = card;
    AddWeek(view, card);

    auto footer = Row(card);
    view.countdownText = Heading(footer, "").Named("Countdown").FontSize(34).Tint(Theme::kQuiet);
    Spacer(footer);
    // As wide as the prize slot, so the button stands beneath the seventh day.
    view.claimButton = WithKey(PrimaryButton(footer, "<icon=gift> CLAIM").Width(kPrizeSize.x), Key::Enter);
    LookOf(*view.claimButton).sound = Sound::Purchase;
    view.closeButton = WithKey(CloseButton(card), Key::Escape);

    view.notificationManager = FindFirst<DailyRewardNotificationManager>();
    view.coinsRewardEvent.Wire(FlyCoinsToTopBar);
    ShowBannerWhileOpen(view);
}

}  // namespace

void RegisterDailyRewardScreen() {
    RegisterView(BuildDailyRewardScreen);
}

void BuildDailyRewards() {
    SceneObject& rewards = SceneObject::Create("Daily rewards");
    // These live on an object of their own, not on the view, so they stay when the screen is
    // closed.
    rewards.AddComponent<DailyRewardManager>();
    rewards.AddComponent<DailyRewardNotificationManager>();

    // In front of the dialog that follows a claim, and starting clear of it.
    Canvas& canvas = Canvas::Create(kCoinFlightName, SortingOrder::kModalWindows + 1);
    auto& flight = canvas.Owner().AddComponent<SpawnAnimateCoins>();
    flight.toSpawnLocation = Area(canvas, "Start").At(Align::Centre, {0, 240});
    flight.coinsCount = 5;
    flight.coinsIngleTemplate = Template::Of<SceneObject>(
        "Coin", [](SceneObject& coin) { SpriteImage(coin, Sprites::Coin(), 64).At(Align::Centre); });
}

}  // namespace Vrell::Content
