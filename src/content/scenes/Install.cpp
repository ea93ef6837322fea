#include "content/scenes/Install.h"

#include "content/environments/Environments.h"
#include "content/missions/LevelCatalogue.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/ProvingGround.h"
#include "content/screens/Dialogs.h"
#include "content/screens/Loading.h"
#include "content/screens/Settings.h"
#include "content/screens/UiGallery.h"
#include "content/screens/hud/Hud.h"
#include "content/trucks/TruckCatalogue.h"
#include "game/menus/settings/SavedSettings.h"

namespace Vrell::Content {

void Install() {
    SavedSettings::KeepApplied();
    TruckCatalogue::Register();
    RegisterDialogs();
    RegisterLoadingView();
    RegisterSettings();
    RegisterHud();
    RegisterUiGallery();
    Environments::Register();
    RegisterLevels();
    MenuScenes::Register();
    GameScene::Register();
    ProvingGround::Register();
}

}  // namespace Vrell::Content
