/*
 * Hands the engine and the game's registries what they will need later: startup hooks, trucks,
 * levels, dialogs, screens, environments and scenes. The game and menu scenes are registered as
 * builder functions, which run when such a scene is loaded. Last, the renderer is told which
 * finishes to expect.
 */
#include "content/scenes/Install.h"

#include "content/environments/Environments.h"
#include "content/missions/LevelCatalogue.h"
#include "content/props/Finishes.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/ProvingGround.h"
#include "content/scenes/TesterScene.h"
#include "content/screens/Dialogs.h"
#include "content/screens/Loading.h"
#include "content/screens/Settings.h"
#include "content/screens/UiGallery.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/rewards/Rewards.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/trucks/DrivingRig.h"
#include "content/trucks/TruckCatalogue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/menus/settings/SavedSettings.h"
#include "game/services/AchievementManager.h"
#include "game/services/CustomAnalytics.h"

namespace Vrell::Content {

void Install() {
    SavedSettings::KeepApplied();
    // The functions are passed on and not called here; the engine runs them at startup.
    Engine::Scenes::AddStartupHook(AchievementManager::Initialize);
    Engine::Scenes::AddStartupHook(CustomAnalytics::Initialize);
    TruckCatalogue::Register();
    RegisterDialogs();
    RegisterLoadingView();
    RegisterSettings();
    RegisterHud();
    RegisterAchievementsView();
    RegisterHouseCards();
    RegisterDailyRewardScreen();
    RegisterUnlockScreen();
    RegisterUiGallery();
    Environments::Register();
    RegisterLevels();
    MenuScenes::Register();
    GameScene::Register();
    ProvingGround::Register();
    TesterScene::Register();
    // Prepared behind the start's loading view, so that the player's first level does not wait for their shaders.
    Engine::Renderer::Foresee(Finishes::All());
    // Named by itself, beside the list from Finishes::All. A new finish has to be in one of these
    // two calls to be prepared early.
    Engine::Renderer::Foresee({GuideRibbonFinish()});
}

}  // namespace Vrell::Content
