/*
 * Builds the choice of mode and the list of levels behind it. The kModes table feeds both: the
 * cards are made from its rows, and the level list looks up its title there. Level tiles are not
 * made here; the list view gets a template and raises onListBuilt when its tiles stand, which sets
 * title, tally and whether the tiles are rated. After that each tile numbers itself in its first
 * frame, so the rating has to be set before then.
 */
#include <array>

#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/screens/menus/Dioramas.h"
#include "content/screens/menus/Menus.h"
#include "game/menus/levels/LevelSelectionUI.h"
#include "game/menus/levels/LevelUIButton.h"
#include "game/menus/levels/ModeSelectionUI.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

constexpr float kDimming = 0.82f;
const Vec2 kCardSize{592, 424};
const Vec2 kTileSize{336, 288};
constexpr float kTileCaption = 80;

// The last member points to a field of ModeSelectionUI rather than to a button, so a constant
// table can say where the card's button belongs before a view exists.
struct ModeCard {
    ModeType mode;
    const char* name;
    const char* blurb;
    Ref<Engine::Button> ModeSelectionUI::*button;
};

// A mode that can open the level list needs a row, because the title is looked up there without a
// test for a missing one. The cards follow the order of the rows.
constexpr std::array kModes{
    ModeCard{ModeType::Career, "CAREER", "Take jobs and deliver the load", &ModeSelectionUI::careerButton},
    ModeCard{ModeType::EasyParking, "EASY PARKING", "Find the bay without a scratch",
             &ModeSelectionUI::easyParkingButton},
    ModeCard{ModeType::HardParking, "HARD PARKING", "Tight turns and reversing", &ModeSelectionUI::hardParkingButton},
    ModeCard{ModeType::StuntMode, "STUNTS", "Ramps and gaps against the clock", &ModeSelectionUI::stuntsButton},
    ModeCard{ModeType::QDX, "CONTAINER PORT", "Work the cranes on the quay", &ModeSelectionUI::containerPortButton},
    ModeCard{ModeType::FreeRoam, "FREE ROAM", "The open road, and no hurry", &ModeSelectionUI::freeRoamButton},
};

/// Free roam has no finish, and so no stars.
bool IsRated(ModeType mode) {
    return mode != ModeType::FreeRoam;
}

/// As in "7 / 60", after a star.
std::string StarTally(ModeType mode) {
    const auto profile = Selection::Mode(mode);
    int stars = 0;
    for (const LocalLevelSaveData& level : SaveManager::GetModeData(mode).levelProgress) {
        // Each saved level counts for 0 to 3, so a value out of range cannot spoil the sum: 3, 5
        // and -1 add up to 6.
        stars += std::clamp(level.starsAchieved, 0, 3);
    }
    // The total comes from the mode's profile and not from the save, so levels not yet played
    // count too. Twenty levels make 60, and a mode without a profile shows 0.
    return fmt::format("<color=#FFC23A><icon=star></color> {} / {}", stars, profile ? 3 * profile->levels.size() : 0);
}

void BuildModes(ModeSelectionUI& view) {
    auto screen = MenuScreen(view, "CHOOSE A MODE", kDimming);
    auto grid = Grid(screen, kCardSize, 3, Theme::kMargin).At(Align::Centre, {0, -48});
    for (const ModeCard& mode : kModes) {
        auto card = PictureTile(grid, mode.name, Dioramas::PictureOf(mode.mode), kCardSize);
        // The picture is found by its name, which must match the one PictureTile gives it. At one
        // turn a frame, six cards need at least six frames to appear.
        ShowInTurn(card.Owner().GetTransform().Find("Picture")->Owner(), 1);

        auto name = LabelOf(card).FontSize(44).Aligned(Align::BottomLeft).Fill({24, 24, 0, 48});
        // The label's box becomes a strip 176 high along the bottom edge. The name sits 48 above
        // that edge, which leaves room for the blurb and the tally below it.
        name.GetRect().Parent()->SetInsetFromEdge(Edge::Bottom, 0, 176);
        Caption(card, mode.blurb).FontSize(24).Tint(Theme::kText).At(Align::BottomLeft, {24, 18});
        if (IsRated(mode.mode)) Label(card, StarTally(mode.mode)).At(Align::BottomRight, {24, 16});
        view.*mode.button = card;
    }
}

/// Numbers a tile by its place in the list, and marks it when it is locked.
class TileMarks : public Component {
public:
    Ref<Text> number;
    Ref<SceneObject> lock;
    Ref<SceneObject> stars;
    bool isRated = true;

protected:
    // Waits for the first frame because the number needs the tile's siblings in place and the lock
    // needs the button's final state. Both are read once, so a level that opens later keeps its
    // lock until its tile is made anew.
    void OnFirstFrame() override {
        const auto tiles = Owner().Parent()->GetComponentsInChildren<TileMarks>();
        // The place among the parent's tiles, counted from one: the third is found at index 2 and
        // shows 3.
        number->SetText(std::to_string(std::ranges::find(tiles, this) - tiles.begin() + 1));
        const bool open = Require<Engine::Button>().IsInteractable();
        lock->SetActive(!open);
        stars->SetActive(open && isRated);
    }
};

void BuildTile(LevelUIButton& tile) {
    tile.starAchievedColor = Color::Hex(0xFFC23A);
    tile.starEmptyColor = Color::Hex(0x5A6A80);
    Plate(tile, Theme::kInk).Fill();  // Or the showroom would show through a locked tile.
    tile.buttonComponent = tile.Owner().AddComponent<Engine::Button>();
    const Box face = Dress(*tile.buttonComponent, Skins::kNormal);
    // The group sits inside the face and not on the tile, so dimming it leaves the dark plate
    // behind at full strength.
    tile.group = face.Inside().Owner().AddComponent<CanvasGroup>();
    LookOf(tile).pressedScale = 0.97f;
    auto picture = Child<Image>(face, "Picture").Fill({8, 8, 8, kTileCaption});
    // Lets a press on the picture go through to the button.
    picture->raycastTarget = false;
    tile.levelImage = picture;
    ShowInTurn(picture, 3);

    auto& marks = tile.Owner().AddComponent<TileMarks>();
    auto caption = Row(face, 12).Along(Edge::Bottom, kTileCaption).Pad(Padding::Sides(16, 0));
    marks.number = Heading(caption, "").Tint(Theme::kAccent);
    tile.levelNumberText = Label(caption, "").FontSize(28).Width(0).Grow();
    marks.lock = Icon(picture, "@lock", 72);

    auto stars =
        HudPanel(picture, "Stars", Theme::kRound).Pad(Padding::Sides(10, 4)).Gap(0).At(Align::TopRight, {6, 6});
    marks.stars = stars;
    // Three images, in step with the limit of three stars a level in StarTally.
    for (int star = 0; star < 3; ++star) {
        auto image = SpriteImage(stars, Sprites::Stars(), 30);
        tile.starImages.emplace_back(*image);
    }
}

/// Makes a list that is too short to scroll as tall as its window, so that its tiles stand in the middle.
void CentreWhenShort(Box list) {
    RectTransform& content = list.Inside();
    // Only the least height is set. A list of 300 in a window of 700 grows to 700 and its tiles
    // are centred, while one of 1200 keeps its height and scrolls.
    const auto fillWindow = [&content] {
        Box(content).Wishes().minSize.y = content.Parent()->Size().y;
        Layout::MarkDirty(content);
    };
    content.Require<GridLayout>().childAlignment = Align::Centre;
    content.Parent()->resized.Wire(&content, fillWindow);
    // The signal reports later changes of size only, so the first fit is made by hand.
    fillWindow();
}

void BuildLevels(LevelSelectionUI& view) {
    auto screen = MenuScreen(view, "", kDimming);
    auto heading = Row(screen, 32).Height(Theme::kTopBarHeight).At(Align::TopLeft, {152, 0});
    auto title = HudText(heading, "", 56);
    auto tally = HudText(heading, "");
    // A mode without a rating gets an empty tally, and its tiles are told to leave out their
    // stars. The flag goes to tiles that exist already, which is why it waits for the list.
    view.onListBuilt.Wire(&view, [&view, &name = *title, &stars = *tally](ModeType mode) {
        name.SetText(std::ranges::find(kModes, mode, &ModeCard::mode)->name);
        stars.SetText(IsRated(mode) ? StarTally(mode) : "");
        for (TileMarks* marks : view.Owner().GetComponentsInChildren<TileMarks>()) marks->isRated = IsRated(mode);
    });

    auto list = ScrollGrid(screen, "Levels", kTileSize).Fill({Theme::kMargin, 16, kMenuTop - 12, 16});
    CentreWhenShort(list);
    view.levelDataset = LevelDataset::Instance();
    view.levelButtonTemplate = Template::Of<LevelUIButton>("Level", BuildTile);
    view.buttonsParent = list.Inside().GetTransform();
    view.scrollFocuser = list.Owner().AddComponent<FocusOnSelectedLevel>();
    view.scrollFocuser->myScrollBar = list->scrollbar;
}

}  // namespace

void RegisterLevelChoice() {
    RegisterView(BuildModes);
    RegisterView(BuildLevels);
}

}  // namespace Vrell::Content
