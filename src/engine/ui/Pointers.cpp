/*
 * Answers what a pointer would hit at a screen point and where a given object could be pressed.
 * Each question takes a fresh list of raycast targets after a layout update, ordered from back to
 * front, and walks it in reverse to find the topmost. Reachability is tested by trying points and
 * asking the router's own target rules, so the answers agree with what a real press would do.
 */
#include "engine/ui/Pointers.h"

#include <ranges>

#include "engine/core/Service.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine::Pointers {
namespace {

using Entry = DisplayList::Entry;

/// A control fainter than this cannot be seen, so a player would not go for it.
constexpr float kFaintestVisible = 0.05f;

std::vector<Entry> RaycastTargets() {
    Layout::Update();
    auto entries = DisplayList(Service<CanvasList>().Roots()).entries;
    std::erase_if(entries, [](const Entry& entry) { return !entry.blocksRaycasts || !entry.graphic->raycastTarget; });
    return entries;
}

// The result points into the list, which must outlive it.
const Entry* Topmost(const std::vector<Entry>& targets, const Vec2& point) {
    for (const Entry& entry : std::views::reverse(targets)) {
        if (entry.clip && !entry.clip->Contains(point)) continue;
        if (entry.graphic->GetRect().ContainsScreenPoint(point)) return &entry;
    }
    return nullptr;
}

bool LeadsTo(const Graphic& hit, const SceneObject& object) {
    return &hit.Owner() == &object || PointerRouter::PressTarget(&hit) == &object ||
           PointerRouter::DragTarget(&hit) == &object;
}

// The alphas of nested groups multiply: 0.2 inside 0.2 gives 0.04, which is below the faintest
// visible value. A disabled group counts as 1.
float OpacityOf(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return (group && group->IsEnabled() ? group->alpha : 1) * (object.Parent() ? OpacityOf(*object.Parent()) : 1);
}

std::optional<Vec2> FindPoint(const std::vector<Entry>& targets, const SceneObject& object) {
    if (!PointerRouter::TakesInput(object) || OpacityOf(object) < kFaintestVisible) return std::nullopt;
    // The middle comes first, so an uncovered graphic is settled with one test. At worst 25 points
    // are tried for each graphic.
    constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const Entry& entry : targets) {
        // Graphics on children count too, since a press on them may lead up to the object.
        if (!entry.graphic->GetTransform().IsWithin(object.GetTransform())) continue;
        Rect area = entry.graphic->GetRect().ScreenBounds().Intersection({{0, 0}, Screen::Size()});
        if (entry.clip) area = area.Intersection(*entry.clip);
        if (area.IsEmpty()) continue;
        for (const float y : kFractions) {
            for (const float x : kFractions) {
                const Entry* hit = Topmost(targets, area.At({x, y}));
                // The topmost graphic need not be the one sampled. A label lying over a button is
                // fine if its press goes to that button.
                if (hit && LeadsTo(*hit->graphic, object)) return area.At({x, y});
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Graphic* HitAt(const Vec2& screenPoint) {
    const auto targets = RaycastTargets();
    const Entry* hit = Topmost(targets, screenPoint);
    return hit ? hit->graphic : nullptr;
}

std::optional<Vec2> ReachablePoint(const SceneObject& object) {
    return FindPoint(RaycastTargets(), object);
}

std::vector<Selectable*> ReachableControls() {
    const auto targets = RaycastTargets();
    std::vector<Selectable*> controls;
    for (const Entry& entry : targets) {
        auto* control = entry.graphic->Owner().GetComponentInParent<Selectable>();
        // Several graphics can belong to one control, which keeps the place of its rearmost one.
        if (control && std::ranges::count(controls, control) == 0) controls.push_back(control);
    }
    // Uses the same list for every control, so layout and display list are not rebuilt each time.
    std::erase_if(controls, [&](const Selectable* control) { return !FindPoint(targets, control->Owner()); });
    return controls;
}

void Release(const SceneObject& object) {
    Service<PointerRouter>().Release(object);
}

}  // namespace Engine::Pointers
