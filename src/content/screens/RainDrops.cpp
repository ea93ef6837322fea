/*
 * Shows rain on the screen with a fixed pool of drop images that are used again and again. An
 * animator sets the rate of the rain, and each frame the component lands the drops that are due,
 * works out what the wipers crossed, then ages, wipes and draws the drops still alive. When the
 * rate falls to 0, the drops already there run out their time.
 */
#include "content/screens/RainDrops.h"

#include <algorithm>

#include "content/screens/Interface.h"
#include "content/theme/Kit.h"
#include "content/theme/Sprites.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "game/vehicles/LightController.h"
#include "game/world/sky/SkyboxChanger.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr int kMostDrops = 80;
constexpr float kDropsPerSecond = 12;
constexpr float kDropSeconds = 6.5f;
constexpr float kBuildUpSeconds = 6;

/// Dark along its top and bright along its foot, as a lens turns the world over, with a glint.
Color PaintDrop(Vec2 pixel) {
    const Vec2 at = pixel / 30.0f;
    // The width factor grows with height, from 0.9 at the foot to 1.4 at the top, so the drop is
    // narrow above and broad below.
    const float radius = glm::length(Vec2(at.x * (1.15f + 0.25f * at.y), at.y));
    const float rim = glm::smoothstep(0.45f, 1.0f, radius);
    const float glint = 1 - glm::smoothstep(0.05f, 0.22f, glm::distance(at, Vec2(-0.25f, 0.35f)));
    const Color water = Lerp(Color::Hex(0xE4EEF8), Color::Hex(0x1A232E), InverseLerp(-0.6f, 0.8f, at.y));
    const float alpha = std::max(0.2f + 0.42f * rim, 0.8f * glint) * (1 - glm::smoothstep(0.88f, 1.0f, radius));
    return Lerp(water, kWhite, glint).WithAlpha(alpha);
}

class RainDrops : public Component {
public:
    struct Drop {
        Ref<Image> image;
        Vec2 place{};  ///< In shares of the screen.
        float secondsLeft = 0;
    };

    std::vector<Drop> drops;
    float rate = 0;  ///< A second.

protected:
    void OnFrame() override {
        // The fraction of a drop left over is carried to the next frame. At 12 a second and 60
        // frames a second, each frame adds 0.2, so one lands about every fifth frame.
        for (owed += rate * Time::Delta(); owed >= 1; owed -= 1) Land();
        const Vec2 wiped = Sweep();
        for (Drop& drop : drops) {
            if (drop.secondsLeft <= 0) continue;
            drop.secondsLeft -= Time::Delta();
            if (drop.place.x >= wiped.x && drop.place.x < wiped.y) drop.secondsLeft = 0;
            // Shown after the wipe, since a drop at 0 is skipped from the next frame on and would
            // otherwise stay visible.
            Show(drop);
        }
    }

private:
    void Land() {
        // Takes the drop with the least time left, so spent ones go first. At the full rate about
        // 12 * 6.5 = 78 are alive, which the pool of 80 can hold. The pool must not be empty.
        Drop& drop = *std::ranges::min_element(drops, {}, &Drop::secondsLeft);
        drop.place = {random.Value(), random.Value()};
        drop.secondsLeft = kDropSeconds;
        // The product of two random values favours small drops: the mean size is about 29, not 40.
        const float size = Lerp(18.0f, 62.0f, random.Value() * random.Value());
        drop.image->GetRect().SetSizeDelta({size, size * random.Range(1.0f, 1.35f)});
    }

    /// The span of the screen's width that the truck's wipers have crossed since the last frame.
    Vec2 Sweep() {
        const LightController* cab = rate > 0 ? SkyboxChanger::GetPlayerLightController() : nullptr;
        // An empty span, from 0 to 0, wipes nothing.
        if (!cab || !cab->onOffWiper || !cab->WiperAnimator) return {};
        // One turn of the animation goes across and back: -0.02 at time 0, 1.02 at 0.5 and -0.02
        // again at 1. The overshoot takes in both edges of the screen.
        const float reached = 0.5f - 0.52f * std::cos(2 * kPi * cab->WiperAnimator->NormalizedTime());
        const float from = std::exchange(blade, reached);
        return {std::min(from, reached), std::max(from, reached)};
    }

    /// The larger it is, the faster it runs down.
    static void Show(Drop& drop) {
        RectTransform& rect = drop.image->GetRect();
        drop.place.y -= rect.SizeDelta().x * 0.0003f * Time::Delta();
        rect.SetAnchors(drop.place, drop.place);
        drop.image->SetColor(kWhite.WithAlpha(Clamp01(drop.secondsLeft / 1.5f)));
        drop.image->Owner().SetActive(drop.secondsLeft > 0);
    }

    Random random;
    float owed = 0;
    float blade = 0;
};

}  // namespace

Animator& BuildRainDrops() {
    SceneObject& root = Canvas::Create("Rain drops", SortingOrder::kUnderViews).Owner();
    auto& screen = root.AddComponent<RainDrops>();
    const auto sprite = Sprites::Painted("Rain drop", {64, 64}, PaintDrop);
    for (int i = 0; i < kMostDrops; ++i) screen.drops.push_back({SpriteImage(root, sprite, 32).Named("Drop").Hidden()});

    auto& animator = root.AddComponent<Animator>();
    // The rate climbs with t, so halfway through the build-up 6 drops land a second.
    animator.AddState(
        {.name = "Wet", .seconds = kBuildUpSeconds, .pose = [&screen](float t) { screen.rate = kDropsPerSecond * t; }});
    animator.AddState({.name = "Dry", .onEnter = [&screen] { screen.rate = 0; }});
    animator.When(SkyboxChanger::kDropsParameter, 1, "Wet");
    animator.When(SkyboxChanger::kDropsParameter, 0, "Dry");
    return animator;
}

}  // namespace Vrell::Content
