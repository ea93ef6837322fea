#pragma once

#include <array>

#include "game/menus/customization/CustomizationButtons.h"
#include "game/menus/customization/CustomizationsGetter.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// The customization screen. A selection shows on the showroom vehicle at once, but is stored only when the player
/// saves, which they can do once they own every selected item.
class CustomizationsManager : public VrellAnimatedView {
public:
    std::shared_ptr<CustomizationDatabase> database;
    int baseItemPrice = 500;
    Engine::Template customizationButtonTemplate;
    std::vector<Engine::Ref<CustomizationPortionButton>> portionTabs;  ///< All seven, in the categories' order.
    Engine::Ref<Engine::Text> numberPlateTextField;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> BuyButton;
    Engine::Ref<Engine::Button> saveAndLeaveButton;

    Engine::Signal<> onCategoryChanged;
    Engine::Signal<> onCustomizationChanged;
    Engine::Signal<> onItemPurchased;
    Engine::Signal<> onInsufficientFunds;
    Engine::Signal<> onSavedAndLeft;

    void OnPushed() override;
    void OnPopped() override;
    /// With unsaved changes it refuses, and asks the player.
    bool CanPop() const override;

    void OpenPortion(int portionToOpen);
    void SelectItem(int id, CustomizationCategory category);
    void ApplyItemToVehicle(int id, CustomizationCategory category);
    /// Buys every selected item that is not owned, or none.
    void BuyCustomizations();
    void SaveSettingsAndLeave();
    void RevertChanges();
    void ExecuteLeave();
    /// Unlike the look, this is stored at once.
    void SetPlateText(const Engine::Text& typed);

    bool HasUnsavedChanges() const;
    int GetCurrentSelection(CustomizationCategory category) const;
    static bool IsItemPaid(int id) { return id != 0; }
    bool IsItemUnlocked(CustomizationCategory category, int id) const;
    std::optional<Engine::Color> GetPreviewColor(CustomizationCategory category, int id) const;
    std::shared_ptr<Engine::Sprite> GetPreviewSprite(CustomizationCategory category, int id) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    struct Tile {
        Engine::Ref<CustomizationItemButton> button;
        CustomizationCategory category;
        int id;
    };

    void InitializeCustomizations();
    void GenerateButtons(CustomizationCategory category, int count, Engine::Transform* container);
    void Refresh();
    void RecalculateTotalPrice();
    void RefreshAllButtonVisuals();
    void RefreshInvoiceTexts();

    int& StoredItem(CustomizationCategory category) const;
    bool OwnsSelection(CustomizationCategory category) const;
    int ItemCount(CustomizationCategory category) const;
    /// Null for a category that has pictures instead.
    const std::vector<Engine::Color>* Palette(CustomizationCategory category) const;

    Engine::Ref<CustomizationsGetter> currentVehicleCustomisations;
    int currentVehicle = 0;
    std::array<int, kCustomizationCategoryCount> selection{};
    int price = 0;
    std::vector<Tile> activeButtons;
};

}  // namespace Vrell::UI
