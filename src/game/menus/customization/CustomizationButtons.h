#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Vrell::UI {

/// The tile of one item: a picture or a swatch.
class CustomizationItemButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Image> itemBackground;  ///< Takes the colour of a swatch.
    Engine::Ref<Engine::SceneObject> lockIcon;
    Engine::Ref<Engine::Image> highlightBackground;  ///< Takes one of the three colours below.
    Engine::Color unlockedColor = Engine::kWhite;
    Engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color selectedColor{0, 1, 0, 1};

    void Setup(int id, bool isPaid, bool isUnlocked, bool isSelected, std::optional<Engine::Color> displayColor,
               std::shared_ptr<Engine::Sprite> displaySprite, std::function<void(int)> onClick);

protected:
    void OnCreate() override;

private:
    void OnClicked() const;

    int itemId = 0;
    std::function<void(int)> onClickCallback;
};

/// The tab of one category. Its object carries a button.
class CustomizationPortionButton : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> portionPanel;
    Engine::Ref<Engine::SceneObject> selectedImage;
    Engine::Ref<Engine::Transform> itemContainer;
    Engine::Ref<Engine::Text> invoiceText;

    void Initialize(std::function<void()> onClick) { onClickAction = std::move(onClick); }
    void SetActiveState(bool isActive);
    /// Names the selected item, in green when it is owned and in red when it is not.
    void UpdateInvoice(int currentId, bool isUnlocked);

protected:
    void OnCreate() override;

private:
    std::function<void()> onClickAction;
};

}  // namespace Vrell::UI
