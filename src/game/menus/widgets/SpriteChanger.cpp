/*
 * An index outside the list becomes 0, and an empty list leaves the image as it is.
 */
#include "game/menus/widgets/SpriteChanger.h"

using namespace Engine;

namespace Vrell {

void SpriteChanger::Show(int index) {
    counter = HasIndex(imagesList, index) ? index : 0;
    auto* image = GetComponent<Image>();
    if (image && !imagesList.empty()) image->SetSprite(imagesList[counter]);
}

}  // namespace Vrell
