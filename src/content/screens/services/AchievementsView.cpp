/*
 * Shows the achievements as a scrolling grid of tiles with a count of those earned. A request
 * arrives through the presenter hook with a list of progress; ShowAchievements pushes the view,
 * stores the reply and has Show fill the tiles, matching the fixed table to the list by id. The
 * builder must have run on the view before that, since it supplies the list and the total that
 * Show writes to. The reply goes out when the view is popped, or at once if no view could be
 * pushed.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "engine/core/Service.h"
#include "engine/services/desktop/Presenters.h"
#include "game/services/AchievementIds_Tarn.h"
#include "game/views/VrellAnimatedView.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Ids = AchievementIds_Tarn;

struct Entry {
    const char* id;
    const char* icon;
    // Stands in for entries that give only an id and an icon, so an achievement gets its own
    // wording as soon as a third value is written for it.
    const char* task = "Cannot be earned in this version.";
};

constexpr auto kEntries = std::to_array<Entry>({
    {Ids::CareerClimber, "stairs_up", "Work your way through the career."},
    {Ids::KingOfCargo, "crown", "Complete career level 36."},
    {Ids::ParkingBeginner, "parking", "Complete easy parking level 1."},
    {Ids::ParkingProfessional, "car_brake_parking", "Work your way through easy parking."},
    {Ids::ParkingMaster, "medal", "Complete easy parking level 20."},
    {Ids::TightSpotDriver, "traffic_cone", "Complete hard parking level 1."},
    {Ids::PrecisionExpert, "target", "Work your way through hard parking."},
    {Ids::UltimateParkingChampion, "trophy_variant", "Complete hard parking level 20."},
    {Ids::StuntBeginner, "flag_checkered", "Complete stunt level 1."},
    {Ids::StuntPerformer, "fire", "Work your way through the stunts."},
    {Ids::StuntLegend, "star_shooting", "Complete stunt level 36."},
    {Ids::PortRookie, "anchor", "Complete port crane level 1."},
    {Ids::DockyardSpecialist, "crane", "Work your way through the port."},
    {Ids::HarborMaster, "ferry", "Complete port crane level 8."},
    {Ids::NewRideUnlocked, "key_variant", "Get a new truck."},
    {Ids::FleetCollector, "garage_variant", "Own all 20 trucks."},
    {Ids::PowerUpgrade, "engine", "Upgrade a truck's power."},
    {Ids::SmoothHandling, "steering", "Upgrade a truck's handling."},
    {Ids::BrakeMastery, "car_brake_alert", "Upgrade a truck's brakes."},
    {Ids::FreshPaintJob, "format_paint", "Unlock a body paint."},
    {Ids::StylishRims, "tire", "Unlock a set of rims."},
    {Ids::TintedViews, "car_windshield", "Unlock a window tint."},
    {Ids::ColorfulWheels, "palette", "Unlock a rim paint."},
    {Ids::CaliperStyle, "car_brake_abs", "Unlock a caliper paint."},
    {Ids::SpoilerUpgrade, "weather_windy", "Unlock a spoiler."},
    {Ids::IdentityPlate, "card_text", "Unlock a number plate."},
    {Ids::FirstDayOnDuty, "badge_account"},
    {Ids::DesertExplorer, "cactus"},
    {Ids::ForestExplorer, "pine_tree"},
    {Ids::CityExplorer, "city"},
    {Ids::SnowExplorer, "snowflake"},
    {Ids::OneTapDriver, "gesture_tap"},
    {Ids::ZigzagMaster, "road_variant"},
    {Ids::PuzzleParker, "puzzle"},
    {Ids::EngineIgnition, "power"},
    {Ids::ClearVision, "wiper"},
    {Ids::FirstPurchase, "cart"},
    {Ids::TruckingLegend, "trophy", "Earn every other achievement."},
});
// The legend is in the table but cannot be required for itself, hence the one extra. Only the
// numbers are compared: a missing entry stops the build, but one id listed twice in place of
// another does not.
static_assert(kEntries.size() == Ids::kRequiredForLegend.size() + 1);

Achievement ProgressOf(const Entry& entry, const Achievements::List& progress) {
    const auto found = std::ranges::find(progress, entry.id, &Achievement::id);
    // An achievement that the list does not mention still gets a tile, from a record that carries
    // nothing but its id.
    return found == progress.end() ? Achievement{entry.id} : *found;
}

void AddTile(Box list, const Entry& entry, const Achievement& state) {
    const bool earned = state.IsCompleted();
    auto tile = Plate(list, Theme::kRaised).Named(entry.id);
    if (earned) Frame(tile, Theme::kAccent.WithAlpha(0.6f), 2).Fill(Padding::All(1));
    auto medal =
        Plate(tile, earned ? Theme::kAccent : Theme::kInk, Theme::kRound).Size(80, 80).At(Align::Left, {20, 0});
    Icon(medal, entry.icon, 46, earned ? Theme::kOnAccent : Theme::kQuiet).At(Align::Centre);

    // The id is also the title that the player reads, so changing its text changes both the match
    // with the progress list and the screen.
    Label(tile, entry.id).At(Align::TopLeft, {120, 14});
    Caption(tile, entry.task).At(Align::TopLeft, {120, 52});
    // The bar takes a share from 0 to 1 while progress is kept in percent, so 45 becomes 0.45.
    // With 120 on the left, a width of 488 leaves 24 of the tile's 632 on the right, the same as
    // the percentage above it.
    ProgressBar(tile, 488, 10, earned ? Theme::kGood : Theme::kAccent)
        .At(Align::BottomLeft, {120, 18})
        ->SetFillAmount(state.percent / 100);
    // Rounded down first, because the format alone rounds to the nearest: 99.6 would read 100% on
    // a tile that is not yet earned, and now reads 99%.
    Label(tile, fmt::format("{:.0f}%", std::floor(state.percent)))
        .Named("Progress")
        .FontSize(Theme::kBodySize)
        .Tint(earned ? Theme::kGood : Theme::kQuiet)
        .At(Align::TopRight, {24, 16});
}

class AchievementsView : public UI::VrellAnimatedView {
public:
    Ref<RectTransform> list;
    Ref<Text> total;
    // Must be set before the view can be popped, as OnPopped calls it without a check.
    Reply<> closed;

    /// The furthest along come first.
    void Show(const Achievements::List& progress) const {
        // A copy, since the table is constant and its order is needed again the next time.
        auto entries = kEntries;
        // Sorts by percentage from high to low, looking each entry up in the progress list. Being
        // stable, it leaves equals in table order: with 0, 40, 100 and 40 the third comes first,
        // then the second, the fourth and the first.
        std::ranges::stable_sort(entries, std::greater(),
                                 [&](const Entry& entry) { return ProgressOf(entry, progress).percent; });
        int earned = 0;
        Build([&] {
            for (const Entry& entry : entries) {
                const Achievement state = ProgressOf(entry, progress);
                AddTile(*list, entry, state);
                // Adds one for a completed entry and nothing for others. Progress under an id that
                // is not in the table is neither shown nor counted.
                earned += state.IsCompleted();
            }
        });
        total->SetText(fmt::format("<icon=trophy> {} / {}", earned, entries.size()));
    }

    // The reply hangs on the pop and not on the close button, so it is sent however the view
    // leaves the stack.
    void OnPopped() override { closed(); }
};

void BuildAchievements(AchievementsView& view) {
    view.isInstantView = true;
    Backdrop(view);
    auto card = Card(view, "ACHIEVEMENTS", 1456).At(Align::Centre, {0, -Theme::kTopBarHeight / 2});
    view.total = Heading(card.Owner(), "").Tint(Theme::kAccent).At(Align::TopLeft, {56, 46});
    view.list = ScrollGrid(card, "Achievements", {632, 120}).Height(688).Inside();
    WithKey(CloseButton(card), Key::Escape)->onClick.Wire(&view, [&view] {
        // A second press can come when the view has already left the stack, and there is nothing
        // to pop then.
        if (view.isInStack()) view.PopMe();
    });
}

void ShowAchievements(const Achievements::List& progress, const Reply<>& closed) {
    auto* stack = UI::GlobalViewStack::Instance();
    auto* view = stack ? stack->Push<AchievementsView>() : nullptr;
    // The caller is waiting for its reply, so it gets one even when there is no stack or the push
    // gives no view.
    if (!view) return closed();
    view->closed = closed;
    view->Show(progress);
}

}  // namespace

void RegisterAchievementsView() {
    RegisterView(BuildAchievements);
    // Replaces whatever presenter was set before. The view is registered first, so that it is
    // known by the time a request can push it.
    Service<Presenters>().showAchievements = ShowAchievements;
}

}  // namespace Vrell::Content
