/*
 * Builds the objective rows shared by the checklist and the level summary, and the banner for a
 * new objective. The builders make the widgets and store references to them in the game's view
 * classes, which work with them from then on. ObjectiveList gives either view a scrolling
 * container and two row templates, and FitToRows then adjusts the height of that container while
 * it is on show. The two lists are built through the view registry, while ObjectiveBanner builds
 * straight into the parent it is given.
 */
#include "content/screens/hud/Objectives.h"

#include "content/screens/Interface.h"
#include "content/screens/hud/DrivingPanels.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "game/hud/objectives/MissionChecklistView.h"
#include "game/hud/objectives/MissionObjectivePopup.h"
#include "game/hud/screens/LevelSummaryView.h"
#include "game/views/Sounds2D.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay;
using namespace Vrell::UI::GamePlay::HUD;

namespace Vrell::Content {

namespace {

constexpr float kRowHeight = 64;
constexpr float kRowGap = 8;

/// Makes a list as high as its rows, up to the height at which it scrolls.
class FitToRows : public Component {
public:
    // The default of 0 would squeeze the list to no height, so whoever adds the component must set
    // this.
    float maxHeight = 0;

protected:
    void OnLateFrame() override {
        // Axis 1 is the vertical one. The wish is read again in each late frame, so rows that come
        // or go change the height without a call from the view.
        const float wanted = std::min(Layout::WishOf(*Require<ScrollView>().content, 1).preferred, maxHeight);
        float& height = Require<LayoutElement>().preferredSize.y;
        // The exchange stores the new height and returns the old one, so the layout is marked for
        // a rebuild just when the two differ, not in every frame.
        if (std::exchange(height, wanted) != wanted) Layout::MarkDirty(Require<RectTransform>());
    }
};

void BuildRow(ChecklistItemUI& item, const Color& background) {
    auto plate = Plate(item, background, 10).Fill();
    auto row = Widget(item.Owner().AddComponent<RowLayout>()).Pad(Padding::Sides(20, 8)).Gap(Theme::kGap);
    row.Gather(Align::Left).Wishes().minSize.y = kRowHeight;
    // Left out of the row layout, the plate keeps filling the item behind its contents instead of
    // being lined up as one of them.
    plate.Wishes().ignoreLayout = true;

    item.checkboxEmpty = SpriteImage(row, Sprites::Ring(0.2f), 32).Tint(Theme::kQuiet);
    auto ticked = SpriteImage(row, Sprites::Disc(), 32).Tint(Theme::kGood);
    Icon(ticked, "check_bold", 22, Theme::kInk);
    // The tick is a child of the disc, so hiding the disc hides the tick with it.
    item.checkboxFilled = ticked;

    // One line, so that one stroke crosses all of it.
    auto text = Body(row, "");
    text->EditStyle().wrap = false;
    text->EditStyle().overflow = TextOverflow::Shrink;
    text->EditStyle().minSize = Theme::kCaptionSize;
    item.taskText = text;
    auto stroke = Plate(text, Theme::kQuiet.WithAlpha(0.6f), 0);
    // Anchored to both sides of the text at 47% of its height, the stroke stretches with the text
    // box. The size delta adds nothing to the width and makes it 2 units thick.
    stroke.GetRect().SetAnchors({0, 0.47f}, {1, 0.47f});
    stroke.GetRect().SetSizeDelta({0, 2});
    item.strikeThrough = stroke;

    item.activeColor = Theme::kAccent;
    item.pendingColor = Theme::kText;
    item.completedColor = Theme::kQuiet;
}

Template RowTemplate(const Color& background) {
    // The colour is captured by copy, because the argument can be a temporary, as the shaded one
    // in ObjectiveList is, and the template may outlive it.
    return Template::Of<ChecklistItemUI>("Objective",
                                         [background](ChecklistItemUI& item) { BuildRow(item, background); });
}

void ObjectiveList(ChecklistRows& view, Box parent) {
    constexpr float kMostRowsShown = 7.5f;
    auto list = ScrollList(parent, "Objectives").Gap(kRowGap).Height(kRowHeight).Pad({.left = 24});
    // A row and its gap take 72 units, so the limit is 7.5 * 72 = 540. Seven rows with their gaps
    // fill 504, and the last 36 units show part of an eighth, which tells the player that the list
    // scrolls.
    list.Owner().AddComponent<FitToRows>().maxHeight = kMostRowsShown * (kRowHeight + kRowGap);
    view.contentContainer = list.Inside().GetTransform();
    view.checklistItemTemplateA = RowTemplate(Theme::kRaised.Shaded(1.2f));
    view.checklistItemTemplateB = RowTemplate(Theme::kRaised);
}

/// At the side and without a backdrop, because the truck drives on.
void BuildChecklist(MissionChecklistView& view) {
    auto panel = Panel(view, "Checklist").Width(800).At(Align::TopLeft, {Theme::kMargin, kBelowHudButtons});
    panel.Pad({8, 8, 24, 32}).Gap(24);
    panel->graphicColor = Theme::kRaised.Shaded(0.85f);
    panel->gradientColor = Theme::kPanel.WithAlpha(1);
    auto title = Row(panel).Pad(Padding::Sides(24, 0));
    Icon(title, "format_list_checks", 44, Theme::kAccent);
    Heading(title, "OBJECTIVES").Grow();
    ObjectiveList(view, panel);
    // The calls are nested so that both keys work the same button.
    view.closeButton = WithKey(WithKey(CloseButton(panel), Key::Escape), Key::Tab).At(Align::TopRight, {20, 4});
    view.onTaskCompletedFeedback.Wire([] { UI::Sounds2D::Play(Clip(Sound::Star)); });
    Intro(panel);
}

void BuildSummary(LevelSummaryView& view) {
    view.isInstantView = true;
    Backdrop(view, 0.6f);
    auto card = Card(view, "JOB REPORT", 960, Theme::kGood);
    ObjectiveList(view, card);
    view.continueButton = WithKey(PrimaryButton(Row(card), "CONTINUE <icon=chevron_right>").Width(360), Key::Enter);
    view.Owner().AddComponent<SoundOnEnable>();
}

}  // namespace

void ObjectiveBanner(Box parent) {
    auto panel = HudPanel(parent, "Objective banner").Width(880).Pad({24, 0, 4, 4}).Gap(20).At(Align::Top);
    panel->graphicColor = Theme::kPanel;
    panel->outlineColor = Theme::kAccent.WithAlpha(0.8f);
    auto& banner = panel.Owner().AddComponent<MissionObjectivePopup>();
    banner.canvasGroup = panel.Owner().AddComponent<CanvasGroup>();
    banner.panelRect = panel.GetRect();
    // Negative, because this is a plain position measured upwards from the top edge, unlike the
    // insets given to At.
    banner.onscreenY = -Theme::kMargin;
    Icon(panel, "flag_variant", 48, Theme::kAccent);
    // With no width of its own the text takes what the icon and the button leave, so a long
    // objective cannot push the panel wider.
    auto text = Body(panel, "").FontSize(30).Width(0).Grow();
    text->EditStyle().font = Fonts::kBodyBold;
    banner.objectiveText = text;
    banner.closeButton = IconButton(panel, "DISMISS", "close", Skins::kBare);
}

void RegisterObjectiveLists() {
    RegisterView(BuildChecklist);
    RegisterView(BuildSummary);
}

}  // namespace Vrell::Content
