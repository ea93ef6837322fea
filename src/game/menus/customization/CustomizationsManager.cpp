/*
 * Runs the customisation screen: the player tries items on the showroom vehicle, pays for those
 * not yet owned, and stores the result. `selection` holds the item being tried in each category,
 * while the save record holds the fitted one; the difference between them is what counts as
 * unsaved. A tile click changes `selection` and the model, then `Refresh` derives price, tiles and
 * tab labels from it again. Buying only unlocks, saving copies `selection` into the record, and
 * discarding copies the record back into `selection`. The plate text stands outside this and is
 * saved as soon as it is set.
 */
#include "game/menus/customization/CustomizationsManager.h"

#include <fmt/format.h>

#include "game/menus/OptionalParts.h"
#include "game/menus/customization/CustomizationCameraManager.h"
#include "game/menus/garage/CarDataManager.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/services/ads/ZoldAdCaller.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;
using Quen::AdsImplementation::ZoldAdCaller;

namespace Vrell::UI {
namespace {

using Category = CustomizationCategory;

constexpr std::array<Category, kCustomizationCategoryCount> kCategories{
    Category::BodyPaint,    Category::Rims,    Category::WindowPaint, Category::RimsPaint,
    Category::CaliperPaint, Category::Spoiler, Category::NumberPlate};

// This number serves as index into both `selection` and `portionTabs`, and as the camera's
// category, so the tabs must be in the order of the enumeration.
constexpr int IndexOf(Category category) {
    return static_cast<int>(category);
}

template <class Item>
std::shared_ptr<Sprite> IconOf(const std::vector<Item>& items, int id) {
    return HasIndex(items, id) ? items[id].icon : nullptr;
}

CustomizationsGetter* BringIntoShowroom(int vehicle) {
    GarageVehicleManager* showroom = GarageVehicleManager::Instance();
    if (!showroom) return nullptr;
    // The showroom must move first, since `ShownObject` is asked for the vehicle now on display.
    // The result is null without a showroom, a shown object or the component; the callers then go
    // on without a model.
    showroom->GoToVehicle(vehicle);
    const SceneObject* shown = showroom->ShownObject();
    return shown ? shown->GetComponent<CustomizationsGetter>() : nullptr;
}

void AskBeforeLeaving(const Ref<CustomizationsManager>& screen) {
    // The window answers later, so the screen is tested again at the click. Reverting comes before
    // leaving because it makes `HasUnsavedChanges` false, and `CanPop` would otherwise ask the
    // same question again.
    const auto discard = [screen] {
        if (!screen) return;
        screen->RevertChanges();
        screen->ExecuteLeave();
    };
    SimpleModalWindow::Create(true)
        .SetHeader("Unsaved Changes")
        .SetBody(
            "You have applied customizations but haven't saved them. Do you want to discard your changes and leave?")
        .AddButton("Discard & Leave", discard)
        .AddButton("Stay")
        .Show();
}

}  // namespace

void CustomizationsManager::OnCreate() {
    for (int index = 0; index < std::ssize(portionTabs); ++index) {
        // `index` is captured by value, so each tab keeps its own number after the loop has moved
        // on.
        if (portionTabs[index]) portionTabs[index]->Initialize([this, index] { OpenPortion(index); });
    }
    Parts::Bind(BuyButton, this, &CustomizationsManager::BuyCustomizations);
    Parts::Bind(saveAndLeaveButton, this, &CustomizationsManager::SaveSettingsAndLeave);
}

void CustomizationsManager::OnFirstFrame() {
    if (!canvas()) InitializeCustomizations();  // It was never pushed.
}

void CustomizationsManager::OnPushed() {
    VrellAnimatedView::OnPushed();
    InitializeCustomizations();
}

void CustomizationsManager::OnPopped() {
    CustomizationCameraManager::RevertIfPresent();
    VrellAnimatedView::OnPopped();
}

bool CustomizationsManager::CanPop() const {
    if (!HasUnsavedChanges()) return VrellAnimatedView::CanPop();
    AskBeforeLeaving(GetComponent<CustomizationsManager>());
    // This attempt is refused whatever the player answers; "Discard & Leave" starts a new one
    // through `ExecuteLeave`.
    return false;
}

void CustomizationsManager::InitializeCustomizations() {
    // Set first, because the stored items, the ownership tests and the plate text below are all
    // looked up by this index.
    currentVehicle = Selection::VehicleIndex();
    currentVehicleCustomisations = BringIntoShowroom(currentVehicle);
    ZoldAdCaller::ShowHideMREC(false);
    ZoldAdCaller::ShowHideBanner(false);
    OpenPortion(0);
    // Starting from the stored items means that the screen opens with nothing unsaved. It must
    // precede `Refresh`, which prices and highlights by `selection`.
    for (const Category category : kCategories) selection[IndexOf(category)] = StoredItem(category);
    Parts::SetPlainText(numberPlateTextField, SaveManager::GetVehicleData(currentVehicle).plateText);

    // The size test makes the tab lookup below valid for each category, and `ItemCount` needs the
    // database.
    if (database && portionTabs.size() >= kCategories.size()) {
        for (const Category category : kCategories) {
            const CustomizationPortionButton* tab = portionTabs[IndexOf(category)];
            if (tab) GenerateButtons(category, ItemCount(category), tab->itemContainer);
        }
    }
    Refresh();
}

void CustomizationsManager::GenerateButtons(Category category, int count, Transform* container) {
    if (!customizationButtonTemplate || !container) return;
    for (int id = 0; id < count; ++id) {
        SceneObject& tile = customizationButtonTemplate.Instantiate(container);
        tile.name = fmt::format("{} {}", tile.name, id);
        // The tile is only recorded here; its look and its callback come from the `Refresh` that
        // ends `InitializeCustomizations`.
        activeButtons.push_back({tile.Require<CustomizationItemButton>(), category, id});
    }
}

void CustomizationsManager::OpenPortion(int portionToOpen) {
    for (int index = 0; index < std::ssize(portionTabs); ++index) {
        if (portionTabs[index]) portionTabs[index]->SetActiveState(index == portionToOpen);
    }
    if (auto* cameras = CustomizationCameraManager::Instance()) cameras->ActivateCamera(portionToOpen);
    onCategoryChanged.Raise();
}

void CustomizationsManager::SelectItem(int id, Category category) {
    // The model and `selection` change first, as `Refresh` reads them. It also sets up the very
    // tile whose click led here, replacing its callback.
    ApplyItemToVehicle(id, category);
    Refresh();
    onCustomizationChanged.Raise();
}

void CustomizationsManager::ApplyItemToVehicle(int id, Category category) {
    // Without a database or a model nothing is selected either, so `selection` does not run ahead
    // of what the vehicle shows.
    if (!database || !currentVehicleCustomisations || !HasIndex(selection, IndexOf(category))) return;
    selection[IndexOf(category)] = id;
    currentVehicleCustomisations->ShowItem(category, id, database.get());
}

void CustomizationsManager::BuyCustomizations() {
    // `price` is the total from the last `Refresh`. With a price of 1000, 999 in cash is refused
    // and 1000 is enough.
    if (SaveManager::Data().cash < price) {
        SimpleModalWindow::Create(true)
            .SetHeader("Not Enough Cash!")
            .SetBody("You do not have enough cash to purchase these items.")
            .Show();
        return onInsufficientFunds.Raise();
    }
    for (const Category category : kCategories) {
        // Skips the same items that `RecalculateTotalPrice` counted as free, so what is unlocked
        // matches what is charged.
        if (OwnsSelection(category)) continue;
        SaveManager::UnlockCustomization(currentVehicle, category, GetCurrentSelection(category));
    }
    // Must come before `Refresh`, which finds the items owned and sets `price` to 0. That also
    // swaps the buy button for the save button. The bought items are still not fitted: that takes
    // `SaveSettingsAndLeave`.
    CarDataManager::TrySpendCoins(price);
    Refresh();
    onItemPurchased.Raise();
}

void CustomizationsManager::SaveSettingsAndLeave() {
    // Ownership is not tested here; the method relies on its button being shown only at a price of
    // 0. Once the record equals `selection`, `CanPop` no longer asks about unsaved changes.
    for (const Category category : kCategories) StoredItem(category) = GetCurrentSelection(category);
    SaveManager::Save();
    onSavedAndLeft.Raise();
    ExecuteLeave();
}

void CustomizationsManager::RevertChanges() {
    // Going through `ApplyItemToVehicle` puts both `selection` and the model back. The plate text
    // is not touched.
    for (const Category category : kCategories) ApplyItemToVehicle(StoredItem(category), category);
    Refresh();
}

void CustomizationsManager::ExecuteLeave() {
    // A screen that was placed in the scene without being pushed has nothing to pop.
    if (isInStack()) PopMe();
}

void CustomizationsManager::SetPlateText(const Text& typed) {
    // The assignment yields the record's own string, so `text` refers to the stored plate text and
    // not to a copy.
    const std::string& text = SaveManager::GetVehicleData(currentVehicle).plateText = typed.GetText();
    SaveManager::Save();
    Parts::SetPlainText(numberPlateTextField, text);
    if (currentVehicleCustomisations) currentVehicleCustomisations->ShowPlateText(text);
}

void CustomizationsManager::Refresh() {
    // Nothing here updates by itself: call `Refresh` after a change to `selection` or to what is
    // owned.
    RecalculateTotalPrice();
    RefreshAllButtonVisuals();
    RefreshInvoiceTexts();
}

void CustomizationsManager::RecalculateTotalPrice() {
    price = 0;
    // Items share one price. With a `baseItemPrice` of 500 and two selected items not owned, the
    // total is 1000; owned ones add nothing.
    for (const Category category : kCategories) price += OwnsSelection(category) ? 0 : baseItemPrice;
    Parts::SetText(priceText, std::to_string(price));
    Parts::SetInteractable(BuyButton, price > 0);
    Parts::SetShown(saveAndLeaveButton, price == 0);
}

/// The tiles are dressed anew, not rebuilt, so that the lists stay where the player scrolled them.
void CustomizationsManager::RefreshAllButtonVisuals() {
    for (const auto& [button, category, id] : activeButtons) {
        if (!button) continue;
        // `of` holds a copy of the category, so the callback does not refer into `activeButtons`.
        button->Setup(id, IsItemPaid(id), IsItemUnlocked(category, id), id == GetCurrentSelection(category),
                      GetPreviewColor(category, id), GetPreviewSprite(category, id),
                      [this, of = category](int clicked) { SelectItem(clicked, of); });
    }
}

void CustomizationsManager::RefreshInvoiceTexts() {
    for (const Category category : kCategories) {
        const int index = IndexOf(category);
        if (!HasIndex(portionTabs, index) || !portionTabs[index]) continue;
        portionTabs[index]->UpdateInvoice(selection[index], OwnsSelection(category));
    }
}

bool CustomizationsManager::HasUnsavedChanges() const {
    // Compares values, not clicks: with item 3 stored, trying 5 and going back to 3 leaves nothing
    // unsaved.
    return std::ranges::any_of(kCategories,
                               [this](Category each) { return GetCurrentSelection(each) != StoredItem(each); });
}

int CustomizationsManager::GetCurrentSelection(Category category) const {
    return HasIndex(selection, IndexOf(category)) ? selection[IndexOf(category)] : 0;
}

bool CustomizationsManager::IsItemUnlocked(Category category, int id) const {
    return SaveManager::IsCustomizationUnlocked(currentVehicle, category, id);
}

bool CustomizationsManager::OwnsSelection(Category category) const {
    return IsItemUnlocked(category, GetCurrentSelection(category));
}

int& CustomizationsManager::StoredItem(Category category) const {
    // Hands out a reference into the save record, even from a const method. Assigning to it
    // changes the record in memory; `SaveManager::Save` is a separate step.
    return *SaveManager::GetVehicleData(currentVehicle).FittedItem(category);
}

const std::vector<Color>* CustomizationsManager::Palette(Category category) const {
    if (!database) return nullptr;
    const VehicleProfile* profile =
        currentVehicleCustomisations ? currentVehicleCustomisations->profile.get() : nullptr;
    // Null means that the category has no colours, or that the vehicle has no profile to take body
    // paints from. Callers must test for it.
    switch (category) {
        case Category::BodyPaint: return profile ? &profile->bodyColors : nullptr;
        case Category::WindowPaint: return &database->glassColors;
        case Category::RimsPaint: return &database->rimColors;
        case Category::CaliperPaint: return &database->caliperColors;
        default: return nullptr;
    }
}

int CustomizationsManager::ItemCount(Category category) const {
    // The database must be set, as the first three cases use it untested. Paints are counted by
    // their palette, and a missing palette gives 0 tiles.
    switch (category) {
        case Category::Rims: return static_cast<int>(database->rims.size());
        case Category::Spoiler: return static_cast<int>(database->spoilers.size());
        case Category::NumberPlate: return static_cast<int>(database->plates.size());
        default: return Palette(category) ? static_cast<int>(Palette(category)->size()) : 0;
    }
}

std::optional<Color> CustomizationsManager::GetPreviewColor(Category category, int id) const {
    const auto* palette = Palette(category);
    if (database && !palette && category == Category::BodyPaint) return kWhite;
    // An empty result, together with a null sprite, makes the tile's `Setup` leave its icon and
    // background alone.
    if (!palette || !HasIndex(*palette, id)) return {};
    return (*palette)[id];
}

std::shared_ptr<Sprite> CustomizationsManager::GetPreviewSprite(Category category, int id) const {
    if (!database) return nullptr;
    switch (category) {
        case Category::Rims: return IconOf(database->rims, id);
        case Category::Spoiler: return IconOf(database->spoilers, id);
        case Category::NumberPlate: return IconOf(database->plates, id);
        // Paints have no picture, and the null lets `Setup` fall back on the colour from
        // `GetPreviewColor`.
        default: return nullptr;
    }
}

}  // namespace Vrell::UI
