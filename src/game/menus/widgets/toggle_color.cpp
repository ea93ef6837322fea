/*
 * Each setter stores its flag even when the object lacks the image or animator that would show it.
 */
#include "game/menus/widgets/toggle_color.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Vrell {

void toggle_color::SetColored(bool on) {
    modifyColor = on;
    if (auto* image = GetComponent<Image>()) image->SetColor(on ? color2 : color1);
}

void toggle_color::SetAnimated(bool on) {
    changeColor = on;
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("isChange", on);
}

}  // namespace Vrell
