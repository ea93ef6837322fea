/*
 * Dresses the item tiles and the category tabs and passes their clicks on. Neither class decides
 * what a click means: it runs a callback handed to it, and an item tile adds the id from its
 * latest `Setup`. One tile can be set up repeatedly, since the id, callback, lock and highlight
 * are overwritten.
 */
#include "game/menus/customization/CustomizationButtons.h"

#include "game/menus/OptionalParts.h"

using namespace Engine;

namespace Vrell::UI {

void CustomizationItemButton::OnCreate() {
    Parts::Bind(button, this, &CustomizationItemButton::OnClicked);
}

void CustomizationItemButton::OnClicked() const {
    // A copy, because the callback sets this tile up anew.
    if (const auto callback = onClickCallback) callback(itemId);
}

void CustomizationItemButton::Setup(int id, bool isPaid, bool isUnlocked, bool isSelected,
                                    std::optional<Color> displayColor, std::shared_ptr<Sprite> displaySprite,
                                    std::function<void(int)> onClick) {
    itemId = id;
    onClickCallback = std::move(onClick);
    // A picture wins over a colour, and a swatch switches the icon off. With neither, or without
    // an icon part, icon and background keep their earlier look.
    if (itemIcon && displaySprite) {
        itemIcon->SetEnabled(true);
        itemIcon->SetSprite(std::move(displaySprite));
        itemIcon->SetColor(kWhite);
    } else if (itemIcon && displayColor) {
        itemIcon->SetEnabled(false);
        Parts::SetColor(itemBackground, *displayColor);
    }
    const bool locked = isPaid && !isUnlocked;
    Parts::SetShown(lockIcon, locked);
    // Selection outranks the lock here: a locked item that is selected gets `selectedColor` but
    // keeps its lock icon.
    const Color& restingColor = locked ? lockedColor : unlockedColor;
    Parts::SetColor(highlightBackground, isSelected ? selectedColor : restingColor);
}

void CustomizationPortionButton::OnCreate() {
    // The action is looked up at the click, so `Initialize` may run before or after this.
    Parts::Bind(&Require<Button>(), this, [this] {
        if (onClickAction) onClickAction();
    });
}

void CustomizationPortionButton::SetActiveState(bool isActive) {
    Parts::SetShown(portionPanel, isActive);
    Parts::SetShown(selectedImage, isActive);
}

void CustomizationPortionButton::UpdateInvoice(int currentId, bool isUnlocked) {
    Parts::SetText(invoiceText, std::to_string(currentId));
    Parts::SetColor(invoiceText, isUnlocked ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

}  // namespace Vrell::UI
