/*
 * Builds two pieces of interface, the profile card and the bar that stays above the views, and
 * hands their widgets to ProfileMenuController and TopBarUI through those classes' fields.
 * RegisterProfile only registers the card's builder, to be run when the view is made, while
 * BuildTopBar creates its canvas as soon as it is called. Both take their pictures from Avatars(),
 * so the bar and the card draw on one source. Once built, the bar copies its readiness for input
 * from whichever view is on top, frame by frame.
 */
#include "content/screens/Interface.h"
#include "content/screens/menus/Avatars.h"
#include "content/screens/menus/Menus.h"
#include "content/theme/Shortcuts.h"
#include "engine/motion/TweenAnimation.h"
#include "game/menus/player/ProfileMenuController.h"
#include "game/menus/player/TopBarUI.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

/// Keeps the top bar from popping a view that is still on its way in, such as the loading view.
class InputWithTopView : public Component {
protected:
    void OnFrame() override {
        const BaseView* top = GlobalViewStack::Instance()->top();
        // With no view on the stack the bar is switched off as well, so its buttons work only over
        // a view that takes input itself.
        Require<CanvasGroup>().interactable = top && top->canvasGroup()->interactable;
    }
};

Sprites::Shared Disc(const Color& color) {
    return Sprites::Painted(color == Theme::kAccent ? "Chosen disc" : "Plain disc", {128, 128}, [color](Vec2 point) {
        // The distance to a circle of radius 63, negative inside it. Half of the 128 square is 64,
        // so the soft edge has one unit of room before the border.
        return color.WithAlpha(Sprites::Coverage(glm::length(point) - 63));
    });
}

void BuildAvatarButton(ProfileButton& avatar) {
    avatar.ButtonComponent = avatar.Owner().AddComponent<Engine::Button>();
    const Box face = Dress(*avatar.ButtonComponent, Skins::kNormal, Theme::kRound);
    // Both images start without a sprite. The avatar is inset by 7 on top of the background, so
    // the background shows as a ring around it.
    avatar.BackgroundImage = SpriteImage(face, nullptr, 0).Fill();
    avatar.AvatarImage = SpriteImage(face, nullptr, 0).Fill(Padding::All(7));
    ShowInTurn(*avatar.AvatarImage, 2);
    // Grows to 1.08 in 0.6 seconds and shrinks back in another 0.6, without end. Unscaled keeps it
    // moving while game time is stopped.
    avatar.Owner().AddComponent<TweenAnimation>().make = [](Transform& transform) {
        return Tween::Scale(transform, Vec3(1.08f), 0.6f).SetLoops(Tween::kForever, Loop::Yoyo).Unscaled();
    };
}

/// A labelled field, with a button beside it that fills it at random.
Widget<InputField> Entry(Box column, const std::string& label, std::string_view placeholder,
                         Ref<Engine::Button>& dice) {
    // The line goes into the column, the field is the return value, and the button comes back
    // through dice. The field grows into what the fixed label and the button leave, so the fields
    // of two entries line up.
    auto line = Row(column);
    Label(line, label).Tint(Theme::kQuiet).Width(88);
    auto field = TextField(line, label, placeholder, 0).Grow();
    dice = IconButton(line, "RANDOM " + label, "dice_5");
    return field;
}

void BuildProfile(ProfileMenuController& view) {
    view.isInstantView = true;
    view.ProfileImages = Avatars();
    view.profileButtonTemplate = Template::Of<ProfileButton>("Avatar", BuildAvatarButton);
    view.selectedbg = Disc(Theme::kAccent);
    view.unselectedbg = Disc(Theme::kRaised);

    Backdrop(view);
    auto card = Card(view, "DRIVER PROFILE", 1000).At(Align::Centre, {0, -48});
    auto top = Row(card, 40);
    view.PreviweImage = SpriteImage(top, Disc(Theme::kRaised), 208);
    auto fields = Column(top).Width(0).Grow();
    view.PlayerNameInput = Entry(fields, "NAME", "Your name", view.randomNameButton);
    // The limit belongs to the top bar, which has to fit the same name into its chip.
    view.PlayerNameInput->characterLimit = TopBarUI::kLongestName;
    view.PlayerAgeInput = Entry(fields, "AGE", "Your age", view.randomAgeButton);
    // Limits only the typing: three digits let through anything up to 999, so a narrower range has
    // to be checked where the age is read.
    view.PlayerAgeInput->characterLimit = 3;
    view.PlayerAgeInput->content = InputField::Content::Digits;
    // Submitting either field saves through the same method, so finishing a text with the keyboard
    // needs no trip to the SAVE button.
    for (InputField* field : {view.PlayerNameInput, view.PlayerAgeInput}) {
        field->onSubmit.Wire(&view, &ProfileMenuController::saveProfileData);
    }

    // Left empty here. The buttons that fill it come from profileButtonTemplate, and the cell size
    // is theirs.
    view.profileButtonContainer = Grid(RaisedPanel(card), {124, 124}, 6, 20);
    view.saveButton = WithKey(PrimaryButton(Row(card), "<icon=check_bold> SAVE").Width(360), Key::Enter);
}

/// Under the views, whose titles stand on it.
void AddBarGround(Box bar) {
    auto ground = Child<Canvas>(bar, "Ground").Fill();
    // Without the override this nested canvas would sort together with the bar, and the gradient
    // would cover the views instead of lying behind them.
    ground->overrideSorting = true;
    ground->sortingOrder = -1;
    Fade(ground, Theme::kInk.WithAlpha(0.85f), Theme::kInk.WithAlpha(0)).Along(Edge::Top, 200);
}

}  // namespace

void BuildTopBar() {
    const Canvas& canvas = Canvas::Create("Top bar", SortingOrder::kAboveViews);
    // InputWithTopView requires a CanvasGroup on its own object, so the group goes on first.
    canvas.Owner().AddComponent<CanvasGroup>();
    canvas.Owner().AddComponent<InputWithTopView>();
    auto strip = Layer(canvas, "Bar").Along(Edge::Top, Theme::kTopBarHeight);
    AddBarGround(strip);

    auto& bar = strip.Owner().AddComponent<TopBarUI>();
    bar.ProfileImages = Avatars();
    auto back = WithKey(IconButton(strip, "BACK", "arrow_left", Skins::kDark), Key::Escape).At(Align::Left);
    LookOf(back).sound = Sound::Back;
    bar.backButton = back;

    auto right = Row(strip).At(Align::Right);
    bar.coinsText = CoinPill(right);
    auto profile = Child<Engine::Button>(right, "PROFILE");
    const Widget chip(*profile, DressWithLabel(*profile, "", Skins::kDark));
    chip.Pad({8, 32, 0, 0});
    LookOf(chip).face->useMaxRoundness = true;
    bar.profileButton = chip;
    bar.playerNameText = LabelOf(chip);
    bar.playerNameText->EditStyle().upperCase = false;
    // Shows the first avatar until another is set. The list must not be empty, as front() has no
    // answer for that.
    bar.profileImage = SpriteImage(chip, bar.ProfileImages->Sprites.front(), 72);
    // The label was made together with the chip, so the picture has to be moved ahead of it to
    // stand on its left.
    bar.profileImage->GetTransform().SetSiblingIndex(0);
}

void RegisterProfile() {
    RegisterView(BuildProfile);
}

}  // namespace Vrell::Content
