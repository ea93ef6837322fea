/*
 * The UV rectangle moves by the rate times the frame's time and keeps its size.
 */
#include "game/menus/widgets/ScrollingUVsRawImage.h"

#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell {

void ScrollingUVsRawImage::OnLateFrame() {
    if (!theRenderer) return;
    // Advances even while the image is disabled.
    uvOffset += uvAnimationRate * Time::Delta();
    if (theRenderer->IsEnabled()) theRenderer->SetUvRect({uvOffset, uvOffset + theRenderer->UvRect().Size()});
}

}  // namespace Vrell
