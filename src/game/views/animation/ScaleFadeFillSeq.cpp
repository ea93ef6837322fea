#include "game/views/animation/ScaleFadeFillSeq.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell {

ScaleFadeFillProfile::ScaleFadeFillProfile() {
    scaleDuration = fadeDuration = fillDuration = 1;
    scaleEase = fadeEase = fillEase = Ease::OutBack;
    targetScale = Vec3(1);
    targetAlpha = targetFillAmount = 1;
    delayBeginning = 0.5f;
}

void ScaleFadeFillSeq::ApplyProfile() {
    if (profile) CopyFrom(*profile);
}

void ScaleFadeFillSeq::OnCreate() {
    ApplyProfile();
    if (useGroupFillEffect) SetUpGroupFill();
    CreateTargetImage();
    BuildSequence();
}

void ScaleFadeFillSeq::OnEnable() {
    if (playOnEnable) PlayAnimation();
}

void ScaleFadeFillSeq::SetUpGroupFill() {
    for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>(Inactive::Include)) graphic->maskable = true;
    auto& mask = Owner().GetOrAddComponent<Mask>();
    mask.shape = Mask::Shape::Graphic;
    imageFill = GetComponent<Image>();
    if (!imageFill) {
        imageFill = Owner().AddComponent<Image>();
        imageFill->SetSprite(spriteToAssign);
        mask.showGraphic = false;
    }
    SetFillDirection(*imageFill, true);
}

void ScaleFadeFillSeq::CreateTargetImage() {
    RectTransform& rect = Require<RectTransform>().AddChild("GeneratedImage").Stretch();
    targetImage = rect.Owner().AddComponent<Image>();
    targetImage->SetSprite(spriteToAssign);
    targetImage->raycastTarget = false;
    targetImage->maskable = false;
    SetFillDirection(*targetImage, false);
}

void ScaleFadeFillSeq::SetFillDirection(Image& image, bool reversed) const {
    using enum Image::Fill;
    if (fadeFrom == FadeSide::Top) return image.SetFill(TopToBottom);
    if (fadeFrom == FadeSide::Bottom) return image.SetFill(BottomToTop);
    image.SetFill((fadeFrom == FadeSide::Left) != reversed ? LeftToRight : RightToLeft);
}

void ScaleFadeFillSeq::BuildSequence() {
    Image& image = *targetImage;
    animationSequence = Tween::Sequence(*this).Unscaled().Keep();
    animationSequence.AppendInterval(delayBeginning)
        .Insert(scaleInitialDelay, Tween::Scale(image.GetTransform(), targetScale, scaleDuration).SetEase(scaleEase))
        .Insert(fadeInitialDelay, UiTween::Fade(image, targetAlpha, fadeDuration).SetEase(fadeEase))
        .Insert(fillInitialDelay, UiTween::Fill(image, targetFillAmount, fillDuration).SetEase(fillEase));
    if (imageFill) {
        const Tween wipe = UiTween::Fill(*imageFill, 1, fillDuration).From(0).SetEase(fillEase);
        animationSequence.Insert(fillInitialDelay + groupFillDelay, wipe);
    }
    animationSequence.Pause();
}

}  // namespace Vrell
