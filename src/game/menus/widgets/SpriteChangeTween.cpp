/*
 * The slideshow drives itself: the end of each turn calls GoToNextOne, which moves the counter on
 * and starts another turn. The logo has its own endless tween, which the turns do not touch.
 */
#include "game/menus/widgets/SpriteChangeTween.h"

#include "engine/core/Random.h"
#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 2;

}  // namespace

void SpriteChangeTween::AnimateImageFade() {
    // A missing image or an empty list ends the chain here.
    if (!image || !HasIndex(allSprites, counter)) return;
    image->SetSprite(allSprites[counter]);
    // A turn that is cut short must not advance the counter as well.
    turn.Kill();
    turn = FadeThereAndBack(*image, 1).OnComplete([this] { GoToNextOne(); });
}

void SpriteChangeTween::GoToNextOne() {
    counter = HasIndex(allSprites, counter + 1) ? counter + 1 : 0;
    AnimateImageFade();
}

void SpriteChangeTween::OnFirstFrame() {
    if (allSprites.empty()) return;
    if (randomOrder) counter = Random::Shared().Range(0, static_cast<int>(allSprites.size()) - 1);
    AnimateImageFade();
    if (logoImage) FadeThereAndBack(*logoImage, 0).SetLoops(Tween::kForever, Loop::Yoyo);
}

// One pass takes 1 + 2 + 1 = 4 seconds: fade to one end, hold, fade to the opposite one.
Tween SpriteChangeTween::FadeThereAndBack(Image& target, float there) const {
    return Tween::Sequence(*this)
        .Append(UiTween::Fade(target, there, kFadeSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(UiTween::Fade(target, 1 - there, kFadeSeconds));
}

}  // namespace Vrell
