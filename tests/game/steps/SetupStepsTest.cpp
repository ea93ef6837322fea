/*
 * Checks the steps and addons that prepare a level: loading its scenes, placing the player's
 * truck, holding a delay and switching level objects. Scene builders and the first step write into
 * the same heard list, so its order shows that loading ends before the mission begins. Scenes have
 * to be registered before PlayIn, which fills in the level, adds the loading addon to the director
 * and lets six frames pass. Vehicle tests choose a profile first and then let spawn steps use it.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/steps/addons/SceneLoadingAddons.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/steps/vehicles/SpawnSteps.h"
#include "game/vehicles/PlayerVehicleManager.h"
#include "game/world/EnvironmentLoader.h"
#include "tests/game/mission/MissionTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using testing::ElementsAre;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {
namespace {

class SetupStepsTest : public MissionTest {
protected:
    void AddScenes(const std::vector<std::string>& names) {
        // The name is captured by value because the builder runs later, when the loop variable is
        // gone.
        for (const std::string& name : names) Scenes::Register(name, [this, name] { heard.push_back(name); });
    }
    void PlayIn(const std::string& mainScene, const std::vector<std::string>& additiveScenes) {
        LevelData& level = SelectLevel(ModeType::Career);
        level.mainSceneName = mainScene;
        level.additiveScenes = additiveScenes;
        director.Owner().AddComponent<Addons::LoadLevelEnvironmentsAddon>();
        // An external trigger step does not end by itself, so the mission stays at its first step
        // while the test looks.
        Note(AddStep<ExternalTriggerStep>().onStepStart, "first step");
        Frames(6);
    }
    /// The catalogue's second vehicle, which the profile has selected.
    static VehicleProfile& SelectVehicle() {
        // The catalogue is fetched under its resource name and then changed in place, so the spawn
        // code that looks up the same name meets these vehicles.
        const auto catalogue =
            Resources::Cached(VehicleDatabase::kResourceName, [] { return std::make_shared<VehicleDatabase>(); });
        catalogue->allVehicles = {std::make_shared<VehicleProfile>(), std::make_shared<VehicleProfile>()};
        SaveManager::Data().selectedVehicleIndex = 1;
        return *catalogue->allVehicles[1];
    }
};

TEST_F(SetupStepsTest, TheLevelsScenesLoadOnceEachBeforeTheFirstStep) {
    AddScenes({"A", "B", "C"});
    // The empty name is skipped and the second A is not loaded again, which leaves A, B, C.
    PlayIn("A", {"", "B", "A", "C"});
    EXPECT_THAT(heard, ElementsAre("A", "B", "C", "first step"));
    // The first named additive scene ends up active, not the main scene.
    EXPECT_EQ(Scenes::Active().name, "B");
    EXPECT_EQ(Logged("All level scenes loaded successfully"), 1);
}

TEST_F(SetupStepsTest, AnUnknownSceneIsReportedAndTheMissionBeginsAnyway) {
    AddScenes({"B"});
    // The additive scene still loads after the main one has failed, and the success message is
    // withheld.
    PlayIn("Nowhere", {"B"});
    EXPECT_THAT(heard, ElementsAre("B", "first step"));
    EXPECT_TRUE(TakeError("Failed to load scene 'Nowhere'"));
    EXPECT_EQ(Logged("successfully"), 0);
}

TEST_F(SetupStepsTest, ASceneWhoseBuilderFailsIsNoSuccess) {
    // The exception must not escape the loader; its text turns up in the reported error instead.
    Scenes::Register("Broken", [] { throw std::runtime_error("no road"); });
    PlayIn("Broken", {});
    EXPECT_THAT(heard, ElementsAre("first step"));
    EXPECT_TRUE(TakeError("no road"));
    EXPECT_EQ(Logged("successfully"), 0);
}

TEST_F(SetupStepsTest, ANamedSceneIsWaitedForAndTheFallbackLoaderDoesNotRepeatIt) {
    AddScenes({"CityTraffic_New"});
    director.Owner().AddComponent<Addons::LoadSceneAdditiveAddon>().sceneName = "CityTraffic_New";
    Note(AddStep<ExternalTriggerStep>().onStepStart, "first step");
    Frames(2);
    // The loader arrives after the scene is in place. Had it loaded the scene again, heard would
    // hold the name twice.
    Spawn<GameSession::EnvironmentLoader>();
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("CityTraffic_New", "first step"));
}

TEST_F(SetupStepsTest, TheChosenTruckAppearsAtTheMissionsOwnSpawnPointAndCanBeRemoved) {
    SelectVehicle().careerTemplate = TestVehicles::Truck();
    Spawn<PlayerVehicleManager>();
    // A rival spawn point away from the mission's own, to show which of the two is preferred.
    Spawn<GameSession::VehicleSpawnPoint>();
    SceneObject& own = director.Owner().AddChild("Start", {30, 0, 0}, Euler(0, 90, 0));
    own.AddComponent<GameSession::VehicleSpawnPoint>();
    // The mission's own point is found even while its object is inactive.
    own.SetActive(false);
    AddStep<SpawnPlayerTruckStep>();
    auto& wait = AddStep<ExternalTriggerStep>();
    AddStep<DespawnPlayerTruckStep>();
    Frames();

    const Ref<CarController> truck = PlayerVehicles::Active();
    ASSERT_TRUE(truck);
    EXPECT_NEAR(truck->GetTransform().Position().x, 30, 0.1f);
    EXPECT_NEAR(truck->GetTransform().EulerAngles().y, 90, 1);
    EXPECT_FALSE(truck->IsEngineRunning());
    wait.Proceed();
    Frames();
    // The Ref reads as empty once the truck is destroyed, which is given a frame to happen.
    EXPECT_FALSE(truck);
}

TEST_F(SetupStepsTest, ABadVehicleIsPassedOverButAMissingSpawnPointStopsTheMission) {
    VehicleProfile& profile = SelectVehicle();
    profile.vehicleName = "Hollow";
    // A bare object with no CarController: good enough to display in the menu, useless as a
    // player's truck.
    profile.careerTemplate = profile.menuTemplate = Template::Of<SceneObject>("Shell", [](SceneObject&) {});
    Spawn<PlayerVehicleManager>();
    Transform& stand = SceneObject::Create("Stand").GetTransform();
    auto& display = AddStep<SpawnMainMenuTruckStep>();
    display.spawnPoint = stand;
    display.parentToSpawnPoint = true;
    AddStep<SpawnPlayerTruckStep>().spawnPoint = stand;
    // This step names no spawn point and the scene has none to fall back on, so the director stays
    // on it.
    auto& stuck = AddStep<SpawnPlayerTruckStep>();
    Frames();
    // The single child is the menu's display object; the failed player truck leaves nothing
    // behind.
    EXPECT_EQ(stand.Children().size(), 1u);
    EXPECT_TRUE(TakeError("'Hollow'"));
    EXPECT_TRUE(TakeError("Spawn point is missing"));
    EXPECT_EQ(director.GetCurrentStep(), &stuck);
}

TEST_F(SetupStepsTest, ADelayShowsItsCameraAndStandsStillInAPause) {
    Spawn<GlobalCameraStack>();
    auto& delay = AddStep<DelayStep>();
    delay.focusCamera = Spawn<VirtualCamera>();
    auto& elements = AddStep<InitializeLevelElementsStep>();
    SceneObject& closed = SceneObject::Create("Closed");
    SceneObject& both = SceneObject::Create("Both");
    // Closing comes before opening, so an object in both lists ends up open. The null entry is
    // passed over.
    elements.objectsToClose = {closed, nullptr, both};
    elements.objectsToOpen = {both};
    // Keeps the mission from ending, because its end would clear the camera stack and hide whether
    // the delay released its camera itself.
    AddStep<ExternalTriggerStep>();
    RunFor(1);
    Time::SetScale(0);
    // Three paused seconds add nothing: the delay has seen 1 second so far and is done once it has
    // seen 2.1.
    RunFor(3);
    EXPECT_FALSE(delay.IsComplete());
    EXPECT_EQ(delay.focusCamera->priority, 100);

    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_EQ(delay.focusCamera->priority, 0);
    EXPECT_FALSE(closed.IsActiveSelf());
    EXPECT_TRUE(both.IsActiveSelf());
}

}  // namespace
}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
