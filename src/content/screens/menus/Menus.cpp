/*
 * Builds the intro and the main menu, and holds the parts that the other menus share, such as the
 * titled screen, the shade at the side and the main button. RegisterMenus is the way in: it
 * registers these two views and calls the register functions of the other menus. Pictures that
 * ShowInTurn hides are brought out by WaitingPicture, and they share one count of turns in a
 * service, so the limit holds across them and not for each alone.
 */
#include "content/screens/menus/Menus.h"

#include "content/screens/Interface.h"
#include "content/theme/Logo.h"
#include "content/theme/Shortcuts.h"
#include "engine/core/Service.h"
#include "engine/scene/Time.h"
#include "engine/services/Services.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/start/IntroPanelGameInfoUI.h"
#include "game/menus/start/MainMenuUI.h"
#include "game/menus/start/StartingSceneTransitions.h"
#include "game/profile/SaveManager.h"
#include "game/utility/SceneHelpers.h"
#include "game/views/Sounds2D.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

// The frame starts at -1, which no real frame matches, so the first picture to ask starts a fresh
// count.
struct PictureTurns {
    long frame = -1;
    int taken = 0;
};

class WaitingPicture : public Component {
public:
    int turnsPerFrame = 1;

protected:
    // Asks again in each frame until it gets a turn, then shows the picture and switches itself
    // off.
    void OnFrame() override {
        // A view that is fully transparent draws nothing, so its pictures must not use up turns
        // yet. The picture has to be inside a BaseView, as the result is used without a test.
        if (Owner().GetComponentInParent<BaseView>()->Require<CanvasGroup>().alpha == 0) return;
        auto& turns = Service<PictureTurns>();
        // The first picture to ask in a new frame clears the count for the others.
        if (turns.frame != Time::Frame()) turns = {Time::Frame(), 0};
        // With three turns, the pictures that find 0, 1 and 2 go ahead, and the one that finds 3
        // waits for the next frame. The count is common to pictures with different limits, and a
        // refused picture raises it too.
        if (turns.taken++ >= turnsPerFrame) return;
        Require<CanvasGroup>().alpha = 1;
        SetEnabled(false);
    }
};

void AddFeature(Box row, std::string_view icon, std::string_view title, std::string_view text) {
    auto feature = HudPanel(row, std::string(title)).Pad(Padding::Sides(24, 20)).Gap(20).Size(464, 136);
    Icon(feature, icon, 64, Theme::kAccent);
    auto words = Column(feature, 0).Width(0).Grow().Gather(Align::Left);
    Label(words, title);
    Caption(words, text).Tint(Theme::kText);
}

void BuildIntro(IntroPanelGameInfoUI& view) {
    view.cullWindowsBehind = true;
    Fade(view, Theme::kInk.WithAlpha(0.6f), Theme::kInk.WithAlpha(0)).Along(Edge::Top, 440);
    Logo(view, 208).At(Align::TopLeft, {56, 56});

    auto features = Row(view).At(Align::BottomLeft);
    AddFeature(features, "truck_delivery", "TAKE THE JOB", "Haul loads across town, desert, forest and snow.");
    AddFeature(features, "crane", "WORK THE YARD", "Park to the inch, and run the cranes and the forklift.");
    AddFeature(features, "garage_variant", "BUILD A FLEET", "Spend your pay on trucks, upgrades and paint.");

    auto skip = MainAction(view, "SKIP <icon=skip_next>");
    // MainAction has bound Enter already, so three keys skip the intro.
    AddShortcut(skip, Key::Escape);
    AddShortcut(skip, Key::Space);
    skip->onClick.Wire(&view, &IntroPanelGameInfoUI::SkipIntro);
    // The scene may have no opening sequence. The button then still ends the intro through the
    // view, and nothing more is wired.
    if (auto* sequence = FindFirst<StartingSceneTransitions>()) {
        view.onIntroSkipped.Wire(sequence, &StartingSceneTransitions::SkipToMenu);
    }
}

Widget<Engine::Button> MinorButton(Box row, std::string_view label, std::string_view icon) {
    auto button = Tile(row, std::string(label), {232, Theme::kTouchSize});
    auto line = Row(button, 12).Fill();
    Icon(line, icon, 32, Theme::kQuiet);
    LookOf(button).inked.emplace_back(*Label(line, label).FontSize(Theme::kBodySize));
    return button;
}

/// Offers signing in only to a player who is signed out, and tells that player why the achievements stay shut.
void FollowSignIn(MainMenuUI& view) {
    const auto refresh = [&view] { Parts::SetShown(view.loginButton, !Services().signIn->IsAuthenticated()); };
    // Sets the button for the present state, since the signal tells only of later changes.
    refresh();
    Services().signIn->statusChanged.Wire(&view, refresh);
    view.onAchievementsClicked.Wire([] {
        if (Services().signIn->IsAuthenticated()) return;
        ToastModalWindow::Create().SetHeader("Not signed in").SetBody("Sign in to earn and see achievements.").Show();
    });
}

void FollowDailyRewards(MainMenuUI& view) {
    view.rewardManager = FindFirst<DailyRewardManager>();
    // The badge starts hidden and is handed to the reward manager. Without a manager there is no
    // badge, and the button works as before.
    if (view.rewardManager) view.rewardManager->notificationImage = Badge(*view.dailyRewardButton).Hidden();
    // Once the week is over its screen closes at once, and the button would seem broken.
    view.onDailyRewardClicked.Wire([] {
        if (!SaveManager::Data().dailyRewardsCompleted) return;
        ToastModalWindow::Create()
            .SetHeader("All rewards claimed!")
            .SetBody("You have collected all seven gifts.")
            .Show();
    });
}

void BuildMainMenu(MainMenuUI& view) {
    auto screen = MenuScreen(view, "");
    SideShade(screen);
    Logo(screen, 168).At(Align::TopLeft, {32, 120});

    auto entries = Column(screen).Width(480).At(Align::Left, {48, -56});
    view.freeRoamButton = NavButton(entries, "FREE ROAM", "compass");
    view.dailyRewardButton = NavButton(entries, "DAILY REWARD", "gift");
    view.achievementsButton = NavButton(entries, "ACHIEVEMENTS", "trophy");
    view.settingsButton = NavButton(entries, "SETTINGS", "cog");

    auto extras = Row(screen).At(Align::BottomLeft, {48, Theme::kMargin});
    view.loginButton = MinorButton(extras, "SIGN IN", "login");
    view.rateUsButton = MinorButton(extras, "RATE US", "star");
    view.rateUsButton->Owner().AddComponent<NetworkReachabilityDisabler>();
    view.playButton = MainAction(screen, "PLAY <icon=play>");

    // Both functions reach for buttons through the view, so they must come after the buttons are
    // made.
    FollowSignIn(view);
    FollowDailyRewards(view);
}

}  // namespace

Widget<CanvasGroup> MenuScreen(VrellAnimatedView& view, std::string_view title, float dimming) {
    view.cullWindowsBehind = true;
    // Made before the layer, so it lies behind the menu's parts. With the default of 0 there is no
    // backdrop and the scene shows at full brightness.
    if (dimming > 0) Backdrop(view, dimming);
    auto screen = Layer(view, "Screen");
    HudText(screen, title, 56).Height(Theme::kTopBarHeight).At(Align::TopLeft, {152, 0});
    return screen;
}

void SideShade(Box screen) {
    auto shade = Fade(screen, Theme::kInk.WithAlpha(0.8f), Theme::kInk.WithAlpha(0)).Along(Edge::Left, 900);
    shade->gradientType = GradientType::Horizontal;
    // Moves the shade behind the screen's other parts, so it may be called after some of them are
    // there, as the title always is.
    shade->GetTransform().SetSiblingIndex(0);
}

// Takes the corner and the Enter key, so two of these on one screen must not be active together.
Widget<Engine::Button> MainAction(Box screen, std::string_view label) {
    auto button = PrimaryButton(screen, label).Size(376, 120).At(Align::BottomRight);
    LabelOf(button).FontSize(52);
    return WithKey(button, Key::Enter);
}

void ShowInTurn(Box picture, int turnsPerFrame) {
    // The group comes first because WaitingPicture needs one on the same object to raise the alpha
    // again.
    picture.Owner().AddComponent<CanvasGroup>().alpha = 0;
    picture.Owner().AddComponent<WaitingPicture>().turnsPerFrame = turnsPerFrame;
}

void Chime(Signal<>& signal, Sound sound) {
    // The clip is looked up when the signal is raised and not when it is wired. The sound is
    // copied, so the handler does not depend on the caller.
    signal.Wire([sound] { Sounds2D::Play(Clip(sound)); });
}

void RegisterMenus() {
    RegisterView(BuildIntro);
    RegisterView(BuildMainMenu);
    RegisterGarage();
    RegisterCustomization();
    RegisterLevelChoice();
    RegisterProfile();
}

}  // namespace Vrell::Content
