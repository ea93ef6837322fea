/*
 * Builds the loading view: rolling lane marks, the word LOADING and one driving tip.
 * RegisterLoadingView hands BuildLoading to the view's template. The tip comes from DrivingTip by
 * way of TipOfThisLoad, and both keep their state in services rather than in the view, so a second
 * view can carry on from the first.
 */
#include "content/screens/Loading.h"

#include <array>

#include "content/screens/Interface.h"
#include "content/theme/Kit.h"
#include "content/theme/Logo.h"
#include "engine/core/Service.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Time.h"
#include "game/views/loading/LoadingView.h"

using namespace Engine;

namespace Vrell::Content {

namespace {

constexpr std::array kTips{
    "Swing wide before a corner: a trailer always cuts inside the cab's line.",
    "To reverse a trailer, steer away from where you want it to go, then follow it round.",
    "Creep into a bay at walking pace. Parking is judged by hits, never by the clock.",
    "Stuck or on your side? The reset button puts you back on the road.",
    "Fasten your seat belt and ease off before a check post, and it pays you instead of fining you.",
    "The boost needs half a tank to fire, and refills by itself.",
    "Brake before the bend, not in it. A loaded truck needs room to stop.",
    "Lost track of the job? The checklist shows what is done and what is left.",
};

/// Nobody knows how long a load takes, so this shows only that the game is alive: lane marks that roll by.
class RollingRoad : public UiComponent {
public:
    static constexpr float kPeriod = 80;

protected:
    // The shift runs from 0 to 80 and starts over. Marks also stand 80 apart, so the row looks the
    // same before and after the jump, which at a speed of 320 comes four times a second.
    void OnFrame() override {
        constexpr float kSpeed = 320;
        GetRect().SetAnchoredPosition({-std::fmod(Time::RealNow() * kSpeed, kPeriod), 0});
    }
};

void Road(Box parent) {
    constexpr int kMarks = 8;
    // The window is seven periods wide, 560, while the eighth mark starts at 560, just out of
    // sight, and fills the right end as the row moves left.
    auto window = Child<Mask>(parent, "Road").Size((kMarks - 1) * RollingRoad::kPeriod, 8);
    auto marks = Child<RollingRoad>(window, "Marks").Size(0, 8).At(Align::Left, {0, 0});
    for (int i = 0; i < kMarks; ++i) {
        const float x = static_cast<float>(i) * RollingRoad::kPeriod;
        Plate(marks, Theme::kAccent, Theme::kRound).Size(48, 8).At(Align::Left, {x, 0});
    }
}

/// A level shows one view before its scene is loaded and another after, which must look like the same one.
std::string_view TipOfThisLoad() {
    constexpr float kOneLoadSeconds = 3;
    struct Shown {
        std::string_view tip;
        float until = -1;
    };
    auto& shown = Service<Shown>();
    // A tip taken at 10 s holds until 13 s: a view built at 12 s repeats it, one built at 14 s
    // takes the next. The initial -1 lets the first call take a tip.
    if (Time::RealNow() > shown.until) shown = {DrivingTip(), Time::RealNow() + kOneLoadSeconds};
    return shown.tip;
}

void BuildLoading(UI::LoadingView& view) {
    view.isInstantView = true;
    Wallpaper(view);
    auto screen = Area(view, "Loading").Fill();
    view.loadingStartScreen = screen;

    auto middle = Column(screen, 24).Gather(Align::Centre).At(Align::Centre, {0, 72});
    Logo(middle);
    Spacer(middle, 24);
    Road(middle);
    Label(middle, "LOADING").Tint(Theme::kQuiet)->EditStyle().letterSpacing = 0.3f;

    auto tip = HudPanel(screen, "Tip").Pad(Padding::Sides(32, 24)).At(Align::Bottom, {0, 96});
    Icon(tip, "lightbulb_on", 40, Theme::kAccent);
    Body(tip, TipOfThisLoad());
}

}  // namespace

std::string_view DrivingTip() {
    struct Turn {
        // Starting from the clock lets separate runs begin at different tips. The remainder below
        // keeps the index within the array.
        std::size_t next = static_cast<std::size_t>(WallClock::Now().time_since_epoch().count());
    };
    return kTips[Service<Turn>().next++ % kTips.size()];
}

void RegisterLoadingView() {
    RegisterView(BuildLoading);
}

}  // namespace Vrell::Content
