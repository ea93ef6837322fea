#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace Vrell {

/// The tab of one page of a scroll view: a click scrolls there, and it is selected while the view stands there.
class ScrollPageButton : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Scrollbar> sliderToMove;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> textDesc;
    Engine::Color selectedColor = Engine::kBlack;
    Engine::Color deselectedColor = Engine::kWhite;
    std::shared_ptr<Engine::Sprite> selectedSprite;
    std::shared_ptr<Engine::Sprite> deselectedSprite;
    float movePos = 0;  ///< The scrollbar's value for this page.
    /// It is selected strictly between these two values.
    float selectPosMin = 0;
    float selectPosMax = 0;
    bool startAsThis = false;

    Engine::Signal<> OnTabSelected;
    Engine::Signal<> OnTabDeselected;

    void Select();
    void Deselect();
    void Move();
    void ChangedSlidVal(float value);

    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { Move(); }

protected:
    void OnFirstFrame() override;

private:
    void Show(const Engine::Color& color, const std::shared_ptr<Engine::Sprite>& sprite);
};

}  // namespace Vrell
