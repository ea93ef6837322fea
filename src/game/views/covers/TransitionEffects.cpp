/*
 * Builds the tweens that bring panels over the screen and take them away again. Covering first
 * activates and places the panels, right at the call, and then returns a sequence that moves them;
 * uncovering starts from wherever the panels stand and deactivates each one when its own move
 * completes. Layers, halves and slats are measured against the parent's size at the time of the
 * call. The shared helpers serve the layered and two-part looks, while the others build their
 * moves themselves.
 */
#include "game/views/covers/TransitionEffects.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell {
namespace {

// Seconds between the starts of neighbours. It comes on top of the duration, which is that of one
// panel: three layers at 0.4 seconds take 0.6 in all.
constexpr float kLayerStagger = 0.1f;
constexpr float kSlatStagger = 0.05f;
constexpr float kSlamShare = 0.7f;    ///< Of the duration; the rattle takes the rest.
constexpr float kClosedHalf = 0.25f;  ///< Where a half's centre stands, in widths from the middle.
// A half reaches 0.25 widths to each side of its centre, so at 0.75 its inner edge lies at 0.5,
// just on the canvas's edge.
constexpr float kOpenHalf = 0.75f;
// In canvas heights above the middle. A centred panel as tall as the canvas then has its lower
// edge at 1.0, well above the top edge at 0.5.
constexpr float kHoistedHeight = 1.5f;

// The strength is given for each axis, so that doors shake sideways and the container up and down.
// It does not fade towards the end.
Tween Rattle(RectTransform& panel, const Vec2& strength, int vibrato, float duration) {
    return UiTween::ShakePosition(panel, duration,
                                  {.strength = Vec3(strength, 0), .vibrato = vibrato, .fadeOut = false});
}

// Keeps the panel's height on the screen and changes only x.
void ShowAtX(RectTransform& panel, float x) {
    panel.Owner().SetActive(true);
    panel.SetAnchoredPosition({x, panel.AnchoredPosition().y});
}

// The callback holds a reference to the panel, not a copy, so the panel must outlive the tween.
Tween ThenHide(RectTransform& panel, Tween move) {
    return move.OnComplete([&panel] { panel.Owner().SetActive(false); });
}

}  // namespace

Vec2 TransitionEffectBase::GetCanvasSize(const RectTransform& panel) {
    const SceneObject* parent = panel.Owner().Parent();
    const auto* area = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return area ? area->Size() : Vec2(Screen::Size());
}

void TransitionEffectBase::ForceCenterPivotAndAnchor(RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetPivot(Vec2(0.5f));
}

Tween TransitionEffectBase::SlideIn(const std::vector<Panel>& panels, float duration) const {
    const Tween sequence = NewSequence();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        RectTransform* panel = panels[i];
        if (!panel) continue;
        // Placed now and not when its turn comes, so that a later layer waits off to the left. On
        // a canvas 1000 wide it starts at x = -2000.
        ShowAtX(*panel, -2 * GetCanvasSize(*panel).x);
        // The index counts unset panels too: without the second of three, the third still starts
        // at 0.2 seconds.
        sequence.Insert(kLayerStagger * i, UiTween::MoveX(*panel, 0, duration).SetEase(Ease::OutCubic));
    }
    return sequence;
}

Tween TransitionEffectBase::SlideOut(const std::vector<Panel>& panels, float duration) const {
    const Tween sequence = NewSequence();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Counts from the back while the delay counts from the front: of three panels, the third
        // leaves at 0 and the first at 0.2 seconds.
        RectTransform* panel = panels[panels.size() - 1 - i];
        if (!panel) continue;
        const Tween move = UiTween::MoveX(*panel, 2 * GetCanvasSize(*panel).x, duration).SetEase(Ease::InCubic);
        sequence.Insert(kLayerStagger * i, ThenHide(*panel, move));
    }
    return sequence;
}

// On a canvas of 1920 by 1080 the left half becomes 960 by 1080 and moves from x = -1440 to -480,
// where it covers -960 to 0. Anchors and pivot are centred first, because these positions count
// from the middle. The caller chooses the ease.
Tween TransitionEffectBase::CloseHalf(RectTransform& half, float side, float duration) {
    const Vec2 canvas = GetCanvasSize(half);
    ForceCenterPivotAndAnchor(&half);
    half.SetSizeDelta({canvas.x / 2, canvas.y});
    ShowAtX(half, side * kOpenHalf * canvas.x);
    return UiTween::MoveX(half, side * kClosedHalf * canvas.x, duration);
}

Tween TransitionEffectBase::OpenHalves(const Panel& left, const Panel& right, float duration, Ease ease) const {
    const Tween sequence = NewSequence();
    // Both halves start together, and each is hidden by its own move, so one can open without the
    // other.
    for (const auto& [half, side] : {std::pair{left, -1.0f}, {right, 1.0f}}) {
        if (!half) continue;
        const Tween move = UiTween::MoveX(*half, side * kOpenHalf * GetCanvasSize(*half).x, duration).SetEase(ease);
        sequence.Insert(0, ThenHide(*half, move));
    }
    return sequence;
}

Tween AngularDiamondEffect::GetSwipeInSequence(float duration) {
    if (!diamondPanel) return NewSequence();
    diamondPanel->Owner().SetActive(true);
    // Two canvas sizes back on both axes gives the diagonal: on 1920 by 1080 it runs from (-3840,
    // -2160) to the middle, and later on to (3840, 2160).
    diamondPanel->SetAnchoredPosition(-2.0f * GetCanvasSize(*diamondPanel));
    return NewSequence().Append(UiTween::Move(*diamondPanel, {}, duration).SetEase(Ease::OutCubic));
}

Tween AngularDiamondEffect::GetSwipeOutSequence(float duration) {
    if (!diamondPanel) return NewSequence();
    const Tween move =
        UiTween::Move(*diamondPanel, 2.0f * GetCanvasSize(*diamondPanel), duration).SetEase(Ease::InCubic);
    return NewSequence().Append(ThenHide(*diamondPanel, move));
}

Tween CurtainPullEffect::GetSwipeInSequence(float duration) {
    const Tween sequence = NewSequence();
    if (leftCurtain) sequence.Insert(0, CloseHalf(*leftCurtain, -1, duration).SetEase(Ease::OutCubic));
    if (rightCurtain) sequence.Insert(0, CloseHalf(*rightCurtain, 1, duration).SetEase(Ease::OutCubic));
    return sequence;
}

Tween CurtainPullEffect::GetSwipeOutSequence(float duration) {
    return OpenHalves(leftCurtain, rightCurtain, duration, Ease::InCubic);
}

Tween CargoTrailerDoorsEffect::GetSwipeInSequence(float duration) {
    const Tween sequence = NewSequence();
    // Of 0.4 seconds, the slam takes 0.28 and the rattle the remaining 0.12, so the whole stays
    // within the duration.
    const float slam = kSlamShare * duration;
    for (const auto& [door, side] : {std::pair{leftDoor, -1.0f}, {rightDoor, 1.0f}}) {
        if (!door) continue;
        sequence.Insert(0, CloseHalf(*door, side, slam).SetEase(Ease::InExpo));
        // Starts just as the door has closed. The sign mirrors the two shakes: with a strength of
        // 30, the left door gets 30 and the right one -30.
        sequence.Insert(slam, Rattle(*door, {-side * slamShakeStrength, 0}, slamShakeVibrato, duration - slam));
    }
    return sequence;
}

Tween CargoTrailerDoorsEffect::GetSwipeOutSequence(float duration) {
    return OpenHalves(leftDoor, rightDoor, duration, Ease::InOutBack);
}

Tween HeavyContainerDropEffect::GetSwipeInSequence(float duration) {
    if (!containerPanel) return NewSequence();
    const float slam = kSlamShare * duration;
    containerPanel->Owner().SetActive(true);
    containerPanel->SetAnchoredPosition({0, kHoistedHeight * GetCanvasSize(*containerPanel).y});
    // Appending makes the rattle wait for the end of the fall; both together last the given
    // duration.
    return NewSequence()
        .Append(UiTween::MoveY(*containerPanel, 0, slam).SetEase(Ease::InQuad))
        .Append(Rattle(*containerPanel, {0, slamShakeStrength}, slamShakeVibrato, duration - slam));
}

Tween HeavyContainerDropEffect::GetSwipeOutSequence(float duration) {
    if (!containerPanel) return NewSequence();
    const float hoisted = kHoistedHeight * GetCanvasSize(*containerPanel).y;
    const Tween move = UiTween::MoveY(*containerPanel, hoisted, duration).SetEase(Ease::InOutBack);
    return NewSequence().Append(ThenHide(*containerPanel, move));
}

Tween VenetianBlindsEffect::GetSwipeInSequence(float duration) {
    const Tween sequence = NewSequence();
    for (std::size_t i = 0; i < blindSlices.size(); ++i) {
        RectTransform* slat = blindSlices[i];
        if (!slat) continue;
        const Vec2 canvas = GetCanvasSize(*slat);
        // Unset slats count towards the width as well, so each slat keeps its place and a missing
        // one leaves a gap.
        const float width = canvas.x / blindSlices.size();
        ForceCenterPivotAndAnchor(slat);
        slat->SetSizeDelta({width, canvas.y});
        // With no width at first, and the pivot in its centre, the slat opens to both sides.
        slat->GetTransform().SetLocalScale({0, 1, 1});
        // Four slats on a canvas 1000 wide are 250 wide each, with centres at -375, -125, 125 and
        // 375.
        ShowAtX(*slat, (width - canvas.x) / 2 + width * i);
        sequence.Insert(kSlatStagger * i,
                        Tween::Scale(slat->GetTransform(), Vec3(1), duration).SetEase(Ease::OutCubic));
    }
    return sequence;
}

Tween VenetianBlindsEffect::GetSwipeOutSequence(float duration) {
    const Tween sequence = NewSequence();
    for (std::size_t i = 0; i < blindSlices.size(); ++i) {
        if (!blindSlices[i]) continue;
        Transform& slat = blindSlices[i]->GetTransform();
        // Hides the slat before restoring its full scale, so that it does not show again at full
        // width.
        const auto putAway = [&slat] {
            slat.Owner().SetActive(false);
            slat.SetLocalScale(Vec3(1));
        };
        sequence.Insert(kSlatStagger * i,
                        Tween::Scale(slat, {0, 1, 1}, duration).SetEase(Ease::InCubic).OnComplete(putAway));
    }
    return sequence;
}

}  // namespace Vrell
