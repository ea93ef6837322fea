/*
 * Builds the vehicle customization screen: a column of tabs, a shelf of items for each tab, and
 * the checkout. BuildCustomization walks kShelves and makes a tab and its shelf from one entry,
 * then stores the tab in the view, so the order of that table decides both the category and the
 * index of a tab. The CustomizationsManager keeps the selection, the prices and the purchases, and
 * its signals drive the lock marks and the sounds.
 */
#include <array>

#include "content/screens/Interface.h"
#include "content/screens/menus/Menus.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/customization/CustomizationsManager.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

constexpr float kShelfWidth = 560;
constexpr float kCheckoutHeight = 120;

struct Shelf {
    const char* label;
    const char* icon;
    // With gaps of 12, four tiles of 112 take 484 units, three of 152 take 480 and two of 232 take
    // 476. The rows thus come out almost equally wide, and one more tile would not fit into
    // kShelfWidth.
    Vec2 tileSize;
};

/// In the order of `CustomizationCategory`.
const std::array<Shelf, kCustomizationCategoryCount> kShelves{{{"PAINT", "spray", {112, 112}},
                                                               {"RIMS", "tire", {112, 112}},
                                                               {"WINDOWS", "car_windshield", {112, 112}},
                                                               {"RIM PAINT", "format_color_fill", {112, 112}},
                                                               {"CALIPERS", "car_brake_alert", {112, 112}},
                                                               {"SPOILER", "weather_windy", {152, 136}},
                                                               {"PLATE", "card_text", {232, 96}}}};

void BuildItem(CustomizationItemButton& item) {
    item.selectedColor = Theme::kAccent;
    item.unlockedColor = Theme::kQuiet.WithAlpha(0.5f);
    item.lockedColor = kClear;
    item.button = item.Owner().AddComponent<Engine::Button>();
    const Box face = Dress(*item.button, Skins::kNormal);
    // The layers are stacked from back to front with insets of 0, 6, 9 and 12. The highlight
    // therefore shows as a border 6 wide, followed by a dark ring of 3 and the item's own
    // background.
    item.highlightBackground = Block(face, kClear).Fill();
    Block(face, Theme::kInk, 11).Fill(Padding::All(6));
    item.itemBackground = Block(face, Color::Hex(0x46566C), 8).Fill(Padding::All(9));
    item.itemIcon = SpriteImage(face, nullptr, 0).Fill(Padding::All(12));
    ShowInTurn(*item.itemIcon, 2);

    auto lock = Plate(face, Theme::kInk.WithAlpha(0.85f), Theme::kRound).Size(36, 36).At(Align::BottomRight, {2, 2});
    Icon(lock, "@lock", 22);
    item.lockIcon = lock;
}

/// Shows the mark while the item selected in a category has yet to be bought, which the colour of the tab's number
/// alone does not tell everybody.
void ShowWhileUnpaid(CustomizationsManager& view, CustomizationCategory category, Box mark) {
    // Holds the object itself, because the box is a parameter and is gone when the signals fire.
    // Nothing is refreshed here, so the mark keeps its state until the first signal.
    const auto refresh = [&view, category, &object = mark.Owner()] {
        object.SetActive(!view.IsItemUnlocked(category, view.GetCurrentSelection(category)));
    };
    // Both signals matter: a new selection can make the mark appear, and buying the selected item
    // must remove it.
    for (Signal<>* signal : {&view.onCustomizationChanged, &view.onItemPurchased}) signal->Wire(&view, refresh);
}

CustomizationPortionButton& AddTab(CustomizationsManager& view, Box column, const Shelf& shelf) {
    auto button = Button(column, shelf.label, Skins::kDark).Pad({20, 12, 0, 0}).Gap(12);
    LabelOf(button).Aligned(Align::Left).Grow();
    // Made after the label but moved to the front, so the icon stands to the left of the text.
    Icon(button, shelf.icon, 40, Theme::kAccent).Owner().GetTransform().SetSiblingIndex(0);
    auto& tab = button.Owner().AddComponent<CustomizationPortionButton>();
    // The category is the distance from the start of kShelves, so the argument must be a reference
    // to an entry of that array. A copy would give a meaningless number.
    const auto category = static_cast<CustomizationCategory>(&shelf - kShelves.data());
    ShowWhileUnpaid(view, category, Icon(button, "@lock", 32).Hidden());
    auto number = Plate(button, kBlack, 12).Size(64, 64);
    tab.invoiceText = Heading(number, "").Aligned(Align::Centre).Fill();
    tab.selectedImage = Frame(button, Theme::kAccent);
    return tab;
}

void AddPlateEntry(CustomizationsManager& view, Box panel) {
    auto field = TextField(panel, "PLATE TEXT", "Text on the plate");
    field->characterLimit = 16;
    view.numberPlateTextField = field->label;
    // The saved text goes in before the signal is wired, so filling the field cannot count as an
    // edit by the player.
    field->SetText(SaveManager::GetVehicleData(Selection::VehicleIndex()).plateText);
    field->onValueChanged.Wire(&view, [&view] { view.SetPlateText(*view.numberPlateTextField); });
}

void AddShelf(CustomizationsManager& view, Box screen, CustomizationPortionButton& tab, const Shelf& shelf) {
    auto panel = Panel(screen, std::string(shelf.label) + " shelf").Pad({12, 8, 20, 12}).Gap(8);
    // The bottom inset leaves room for the checkout bar, its margin and 24 units between the two.
    panel.Fill({.top = kMenuTop, .bottom = kCheckoutHeight + Theme::kMargin + 24});
    // Follows Fill, whose stretch from side to side it replaces with a fixed width at the right
    // edge.
    panel.GetRect().SetInsetFromEdge(Edge::Right, Theme::kMargin, kShelfWidth);
    auto head = Column(panel).Pad(Padding::Sides(20, 0));
    auto line = Row(head, 8);
    Heading(line, shelf.label).Grow();
    SpriteImage(line, Sprites::Coin(), 28);
    // The price is written once, while the screen is built, and does not follow later changes.
    Label(line, Parts::WithSeparators(view.baseItemPrice) + " each").FontSize(24).Tint(Theme::kQuiet);
    // Compares addresses, so the plate entry goes to whichever shelf is last in the table; PLATE
    // has to stay there.
    if (&shelf == &kShelves.back()) AddPlateEntry(view, head);

    // Starts with no height and grows into what the heading leaves, so a long list scrolls inside
    // the panel instead of stretching it.
    auto grid = ScrollGrid(panel, "Items", shelf.tileSize).Height(0).Grow();
    grid.Inside().Require<GridLayout>().spacing = Vec2(12);
    tab.portionPanel = panel;
    tab.itemContainer = grid.Inside().GetTransform();
}

/// Save covers Buy whenever there is nothing to pay.
void AddCheckout(CustomizationsManager& view, Box screen) {
    // The width and the inset below add up to kShelfWidth plus the margin, so the left edge of the
    // total lines up with that of the shelf.
    auto total = HudPanel(screen, "Total").Size(kShelfWidth - 376 - Theme::kGap, kCheckoutHeight).Pad({}).Gap(8);
    total.At(Align::BottomRight, {Theme::kMargin + 376 + Theme::kGap, Theme::kMargin});
    SpriteImage(total, Sprites::Coin(), 44);
    view.priceText = Heading(total, "0");
    view.BuyButton = MainAction(screen, "<icon=cart> BUY");
    // Made after Buy, since the later of two siblings is drawn on top.
    view.saveAndLeaveButton = MainAction(screen, "<icon=check_bold> SAVE");
}

void BuildCustomization(CustomizationsManager& view) {
    // Without a catalogue the view keeps the database it already has.
    if (const auto catalogue = VehicleDatabase::Instance()) view.database = catalogue->customizationDatabase;
    view.customizationButtonTemplate = Template::Of<CustomizationItemButton>("Item", BuildItem);
    auto screen = MenuScreen(view, "CUSTOMIZE");
    auto tabs = Column(screen).Width(368).At(Align::TopLeft, {Theme::kMargin, kMenuTop});
    for (const Shelf& shelf : kShelves) {
        CustomizationPortionButton& tab = AddTab(view, tabs, shelf);
        AddShelf(view, screen, tab, shelf);
        // Added in table order, so the index of a tab equals its category.
        view.portionTabs.emplace_back(tab);
    }
    AddCheckout(view, screen);
    Chime(view.onItemPurchased, Sound::Purchase);
    Chime(view.onInsufficientFunds, Sound::Error);
}

}  // namespace

void RegisterCustomization() {
    RegisterView(BuildCustomization);
}

}  // namespace Vrell::Content
