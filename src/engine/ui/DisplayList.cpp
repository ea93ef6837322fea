/*
 * Walks each root's tree depth first and makes one entry for every live graphic shown. What
 * ancestors impose travels down by value, so changes made by AddParts reach the object's children
 * but not its siblings. A final sort puts the canvases in drawing order.
 */
#include "engine/ui/DisplayList.h"

namespace Engine {
namespace {

template <class T>
T* IfLive(const Ref<T>& component) {
    return component && component->IsLive() ? component.Get() : nullptr;
}

}  // namespace

DisplayList::DisplayList(std::span<Canvas* const> roots) {
    for (const Canvas* root : roots) Add(root->GetTransform(), {.root = root, .order = root->sortingOrder});
    const auto depth = [](const Entry& entry) {
        // False sorts before true: canvases in the world come first, then those with a camera,
        // then overlays, and the order number decides within each kind. An overlay of order 0 is
        // thus in front of a world canvas of order 50. The stable sort keeps tree order among
        // equals.
        return std::tuple(!entry.root->IsInWorld(), IsOverlay(*entry.root), entry.order);
    };
    if (!std::ranges::is_sorted(entries, {}, depth)) std::ranges::stable_sort(entries, {}, depth);
}

void DisplayList::Add(const Transform& node, Entry inherited) {
    const SceneObject& object = node.Owner();
    if (!object.IsActiveInHierarchy()) return;
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect && !AddParts(*rect, inherited)) return;
    for (const Transform* child : node.Children()) Add(*child, inherited);
}

bool DisplayList::AddParts(const RectTransform& rect, Entry& inherited) {
    if (const Canvas* canvas = rect.parts.canvas) {
        if (!canvas->IsLive()) return false;
        if (canvas->overrideSorting) inherited.order = canvas->sortingOrder;
    }
    if (const CanvasGroup* group = IfLive(rect.parts.group)) {
        inherited.opacity *= Clamp01(group->alpha);
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }

    const Mask* mask = IfLive(rect.parts.mask);
    Graphic* graphic = IfLive(rect.parts.graphic);
    if (graphic) {
        // The entry is made before this object's own mask applies, so a masking graphic is clipped
        // by outer masks but not by itself.
        Entry& entry = entries.emplace_back(inherited);
        entry.graphic = graphic;
        // A hidden mask graphic stays in the list, merely with no opacity.
        if (mask && !mask->showGraphic) entry.opacity = 0;
        if (!graphic->maskable) {
            entry.clip.reset();
            entry.stencil = kNoStencil;
        }
    }

    if (!mask) return true;
    const Rect bounds = rect.ScreenBounds();
    // The first mask sets the clip to its bounds, and nested ones can only shrink it.
    inherited.clip = inherited.clip.value_or(bounds).Intersection(bounds);
    if (graphic && mask->shape == Mask::Shape::Graphic) {
        // Each stencil names the one around it, so following outer leads through all enclosing
        // shapes up to kNoStencil.
        stencils.push_back({graphic, inherited.stencil});
        inherited.stencil = static_cast<int>(stencils.size()) - 1;
    }
    return true;
}

}  // namespace Engine
