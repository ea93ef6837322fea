/*
 * Builds the root view of the HUD in a level and registers it together with the views of the other
 * HUD modules. The root holds a stack for the control panels, and next to it the buttons, minimap,
 * traffic light and objective that stay the same whichever panel is open. The two camera pictures
 * are cached by name, so the code that draws into one and the widget that shows it share a single
 * texture.
 */
#include "content/screens/hud/Hud.h"

#include "content/screens/Interface.h"
#include "content/screens/hud/DrivingPanels.h"
#include "content/screens/hud/LevelScreens.h"
#include "content/screens/hud/MachinePanels.h"
#include "content/screens/hud/Objectives.h"
#include "content/screens/hud/RoadAids.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "game/events/GameEventSystem.h"
#include "game/graphics/ShapeShaders.h"
#include "game/hud/CoreGameplayHUDView.h"

using namespace Engine;
using namespace Vrell::UI;
using namespace Vrell::UI::GamePlay::HUD;

namespace Vrell::Content {

namespace {

std::shared_ptr<RenderTexture> SharedPicture(std::string_view name) {
    static constexpr int kPixels = 256;
    return Resources::Cached(name, [] { return std::make_shared<RenderTexture>(kPixels, kPixels); });
}

// Plate, picture and frame use the same corner radius of 24. If one changes alone, the picture
// sticks out at the corners or leaves a gap.
Widget<RectangleGraphic> Minimap(Box parent) {
    auto map = Plate(parent, Theme::kPanel, 24).Named("Minimap").Size(kMinimapSize, kMinimapSize).At(Align::TopRight);
    map->shadowBlur = 12;
    map->shadowColor = kBlack.WithAlpha(0.45f);
    Picture(map, MinimapPicture(), 24).Fill();
    Frame(map, kWhite.WithAlpha(0.55f), 3, 24);
    return map;
}

ViewStack& PanelStack(Box parent) {
    auto stack = Child<ViewStack>(parent, "Control panels").Fill();
    // The stack looks up its panels among all registered views.
    stack->_templateCollections = {AllViews()};
    return *stack;
}

void BuildRoot(CoreGameplayHUDView& view) {
    view.isInstantView = true;
    view.vehicleControlsStack = PanelStack(view);

    auto corner = Row(view).At(Align::TopLeft);
    view.pauseButton = WithKey(HudButton(corner, "PAUSE", "pause"), Key::Escape, "ESC");
    view.checklistButton = WithKey(HudButton(corner, "CHECKLIST", "format_list_checks"), Key::Tab, "TAB");
    // Unlike its neighbours, this button is not stored in the view. It raises the reset event
    // directly.
    WithKey(HudButton(corner, "RESET", "backup_restore"), Key::R, "R")
        ->onClick.Wire(&GameEventSystem::TriggerPlayerResetRequested);
    view.minimapRoot = Minimap(view);
    TrafficLightMirror(view);
    ObjectiveBanner(view);
}

}  // namespace

void RegisterHud() {
    RegisterView(BuildRoot);
    RegisterDrivingPanels();
    RegisterMachinePanels();
    RegisterObjectiveLists();
    RegisterLevelScreens();
    // Only levels show these two pictures, so the start's warm-up prepares them for the first level. A level also
    // shows plain blocks of colour at once, and the screens before it need not have drawn one.
    Graphic::Foresee(ShapeShaders::TexturedRectangle(), MinimapPicture());
    // The minimap has rounded corners and so goes through a shape shader. The parking picture is a
    // plain RawImage and names none.
    Graphic::Foresee(nullptr, ParkingCameraPicture());
    Graphic::Foresee(nullptr, nullptr);
}

std::shared_ptr<RenderTexture> MinimapPicture() {
    return SharedPicture("MinimapPicture");
}

std::shared_ptr<RenderTexture> ParkingCameraPicture() {
    return SharedPicture("ParkingCameraPicture");
}

}  // namespace Vrell::Content
