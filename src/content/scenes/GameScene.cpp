#include "content/scenes/GameScene.h"

#include "content/environments/Weather.h"
#include "content/missions/Guidance.h"
#include "content/missions/ParkingAids.h"
#include "content/missions/StrandingWatch.h"
#include "content/scenes/LastingServices.h"
#include "content/screens/Interface.h"
#include "content/screens/Settings.h"
#include "content/sounds/Music.h"
#include "content/trucks/DrivingRig.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/mission/GameModeBootstrapper.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StuntsModeManager.h"
#include "game/services/ads/SceneAds.h"
#include "game/vehicles/PlayerVehicleManager.h"
#include "game/views/loading/LoadingManager.h"
#include "game/views/loading/LoadingView.h"
#include "game/world/PlayerResetManager.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;

namespace Vrell::Content::GameScene {
namespace {

/// An object that is there only in that mode.
SceneObject& AddGroup(GameModeBootstrapper& bootstrapper, ModeType mode) {
    SceneObject& group = SceneObject::Create(ToString(mode));
    group.SetActive(false);
    bootstrapper.modeGroups.push_back({mode, {group}});
    return group;
}

void AddParkingRules(SceneObject& group) {
    auto& rules = group.AddComponent<ParkingModeManager>();
    rules.enableOverrides = true;
    rules.parkingMaxSpeed = 50;
    rules.parkingEngineTorque = 2200;
    // High enough to see the lane over the cab.
    rules.overrideCameraConfig = true;
    rules.tpsDistance = 8.5f;
    rules.tpsHeight = 9;
    rules.tpsPitchAngle = 9;
    AddParkingAids(group);
}

void AddStuntsRules(SceneObject& group) {
    auto& rules = group.AddComponent<StuntsModeManager>();
    rules.stuntsMaxSpeed = 130;
    rules.tpsDistance = 9.5f;
    rules.tpsHeight = 5.6f;
    rules.tpsPitchAngle = 8;
    AddBoost(group);
}

/// A profile that names no level, as a new one does not, plays the first of the career.
void MendSelection() {
    if (!Selection::Mode()) SaveManager::Data().currentActiveModeId = static_cast<int>(ModeType::Career);
    if (!Selection::Level()) SaveManager::GetModeData(Selection::ActiveMode()).selectedLevel = 0;
}

/// A reset would carry the truck out of its celebration, and give it back to the player.
void StopResets() {
    if (auto* resets = PlayerResetManager::Instance()) resets->SetEnabled(false);
}

/// The environment comes a frame after this scene, and building it takes a while. Its arrival lifts the view again.
void CoverTheEmptyScene() {
    constexpr int kLongestSeconds = 1;
    LoadingManager::ScenelessLoading(kLongestSeconds);
    // A view spends its first frame unseen, and that is the very frame to cover.
    if (auto* view = UI::GlobalViewStack::Instance()->FindWindow<UI::LoadingView>()) view->canvasGroup()->alpha = 1;
}

void BuildScene() {
    MendSelection();
    BuildLastingServices();
    BuildInterface();
    BuildControlChooser();
    PlayMusic(Sound::DrivingMusic);
    BuildDrivingRig();
    BuildGuidance();
    BuildWeather();

    SceneObject& session = SceneObject::Create("Session");
    session.AddComponent<MissionSystem::PlayerVehicleManager>().startEngine = true;
    session.AddComponent<StrandingWatch>();
    session.AddComponent<AdsBannerHideOnEnable>();
    UI::GameEventSystem::OnMissionInitialized.Wire(&session, CoverTheEmptyScene);
    UI::GameEventSystem::OnLevelCompleted.Wire(&session, StopResets);
    auto& bootstrapper = session.AddComponent<GameModeBootstrapper>();
    bootstrapper.missionLevelController = session.AddComponent<MissionSystem::MissionLevelController>();
    AddParkingRules(AddGroup(bootstrapper, ModeType::EasyParking));
    AddParkingRules(AddGroup(bootstrapper, ModeType::HardParking));
    AddStuntsRules(AddGroup(bootstrapper, ModeType::StuntMode));
}

}  // namespace

void Register() {
    Scenes::Register(kSceneName, BuildScene, OJX::CAREER_GAMESCENE_INDEX);
}

}  // namespace Vrell::Content::GameScene
