/*
 * Collects the screen rectangles of the texts and controls on the other canvases that are not in
 * the world. Layout is brought up to date first, because the display list and the bounds are read
 * from it straight afterwards.
 */
#include "engine/ui/OccupiedAreas.h"

#include "engine/core/Service.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"

namespace Engine {
namespace {

bool IsControlOrText(const Graphic& graphic) {
    if (dynamic_cast<const Text*>(&graphic)) return true;
    // Both searches climb the parents, so a picture inside a button counts as well.
    return graphic.raycastTarget && (PointerRouter::PressTarget(&graphic) || PointerRouter::DragTarget(&graphic));
}

}  // namespace

std::vector<Rect> OccupiedAreas(const Canvas& own) {
    Layout::Update();
    auto roots = Service<CanvasList>().Roots();
    std::erase_if(roots, [&](const Canvas* root) { return root == &own || root->IsInWorld(); });

    const Vec2 screen = Screen::Size();
    const DisplayList shown(roots);
    std::vector<Rect> areas;
    for (const auto& entry : shown.entries) {
        if (!entry.blocksRaycasts || !IsControlOrText(*entry.graphic)) continue;
        Rect area = entry.graphic->GetRect().ScreenBounds();
        if (entry.clip) area = area.Intersection(*entry.clip);
        // On a screen of 1000 by 800 the limit is 400000, so an area of 800 by 500 is already left
        // out.
        if (!area.IsEmpty() && area.Width() * area.Height() < screen.x * screen.y / 2) areas.push_back(area);
    }
    return areas;
}

}  // namespace Engine
