#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Vrell {

/// Two independent switches for buttons to flip: the colour of its object's image, and its animator's "isChange".
class toggle_color : public Engine::Component {
public:
    Engine::Color color1;  ///< While off.
    Engine::Color color2;

    void modify_color() { SetColored(!modifyColor); }
    void reset_color() { SetColored(false); }
    void color_change() { SetAnimated(!changeColor); }
    void reset_anim() { SetAnimated(false); }

private:
    void SetColored(bool on);
    void SetAnimated(bool on);

    bool modifyColor = false;
    bool changeColor = false;
};

}  // namespace Vrell
