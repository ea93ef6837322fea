/*
 * The picture grows from nothing to full size with a slight overshoot, and the end of that tween
 * starts the typing. Without a picture the typing starts at once.
 */
#include "game/menus/widgets/TextImageChanger.h"

#include "engine/motion/Tween.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

void TextImageChanger::ChangeImageAfterScale() {
    if (!logoSprite) return ChangeTextAfterScale();
    logoSprite->SetSprite(spritePro);
    Tween::Scale(logoSprite->GetTransform(), Vec3(1), kPopSeconds)
        .From(Vec3(0))
        .SetEase(Ease::OutBack)
        .SetTarget(*this)
        .OnComplete([this] { ChangeTextAfterScale(); });
}

void TextImageChanger::ChangeTextAfterScale() {
    if (textProBody) textProBody->ShowText(textBody);
}

}  // namespace Vrell
