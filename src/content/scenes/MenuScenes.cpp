/*
 * Builds the two scenes outside the levels: the start, with a truck driving by a lake, and the
 * menu, with its showroom. Both first call for the lasting services and the interface, since a run
 * may begin in either. In the start scene Cruise moves truck and camera together from a single
 * clock; in the menu the camera is handed to the showroom instead.
 */
#include "content/scenes/MenuScenes.h"

#include "content/scenes/LastingServices.h"
#include "content/scenes/Showroom.h"
#include "content/screens/Interface.h"
#include "content/screens/menus/Dioramas.h"
#include "content/screens/menus/Menus.h"
#include "content/screens/rewards/Rewards.h"
#include "content/sounds/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/catalogue/OJX.h"
#include "game/menus/garage/CarDataManager.h"
#include "game/menus/start/MenuSceneBootstrapper.h"
#include "game/menus/start/StartingSceneTransitions.h"

using namespace Engine;

namespace Vrell::Content::MenuScenes {
namespace {

constexpr float kCruiseSpeed = 15;  ///< Metres a second.
constexpr float kCruiseSeconds = 24;
constexpr int kIntroTruck = 3;

/// Drives its object along the road behind the intro, while the camera swings from its nose to its side.
class Cruise : public Component {
public:
    std::vector<WheelModel> wheels;
    Ref<Camera> camera;

protected:
    // Works out everything from the total time and not from the last frame, so that position,
    // wheels and camera cannot drift apart.
    void OnFrame() override {
        seconds += Time::Delta();
        const float metres = kCruiseSpeed * seconds;
        GetTransform().SetLocalPosition(kForward * metres);
        for (const WheelModel& wheel : wheels) {
            // Distance over radius is the angle in radians: a wheel of radius 0.5 turns by 30
            // radians, or about 1719 degrees, in 15 metres.
            wheel.wheel->SetLocalRotation(AngleAxis(glm::degrees(metres / wheel.radius), kRight));
        }
        // Starts and ends gently: halfway at 12 seconds, and still from 24 onwards.
        const float swing = glm::smoothstep(0.0f, kCruiseSeconds, seconds);
        // Eye and target are relative to the truck, because the camera is a child of the object
        // that moves.
        const Vec3 eye = Lerp(Vec3(-6.5f, 1.1f, 16), Vec3(-14, 2.6f, 10), swing);
        const Vec3 target = Lerp(Vec3(1.2f, 2.7f, 0), Vec3(0, 2.8f, -1.5f), swing);
        camera->GetTransform().SetLocalPosition(eye);
        camera->GetTransform().SetLocalRotation(LookRotation(target - eye));
        camera->fieldOfView = FieldOfViewForScreen(34);
    }

private:
    float seconds = 0;
};

// Carries the listener as well, so the scene's sound is heard from where the camera is.
Camera& AddMainCamera(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Main Camera");
    object.tag = Camera::kMainTag;
    object.AddComponent<AudioListener>();
    return object.AddComponent<Camera>();
}

void BuildIntroBackdrop() {
    SceneObject& root = SceneObject::Create("Lakeside");
    auto& lighting = root.AddComponent<SceneLighting>();
    lighting.sky = SkyMaterial::Evening();
    lighting.shadowDistance = 45;
    root.AddChild("Sun", {}, Euler(20, 125, 0)).AddComponent<Light>().intensity = 1.2f;
    // The swing covers 15 × 24 = 360 metres, and 40 more keep road ahead of the truck when it
    // ends. The length follows if either constant changes.
    Dioramas::LakesideRoad(root, kCruiseSpeed * kCruiseSeconds + 40);

    auto& cruise = root.AddChild("Cruise").AddComponent<Cruise>();
    cruise.wheels = Dioramas::TruckWithTrailer(cruise.Owner(), kIntroTruck, true);
    // Must be set before the first frame, as OnFrame uses the camera without asking whether it is
    // there.
    cruise.camera = AddMainCamera(cruise.Owner());
}

void BuildStart() {
    BuildLastingServices();
    BuildInterface();
    BuildIntroBackdrop();
    PlayMusic(Sound::MenuMusic);
    SceneObject::Create("Start sequence").AddComponent<UI::StartingSceneTransitions>();
}

void BuildMenu() {
    BuildLastingServices();
    BuildInterface();
    BuildTopBar();
    SceneObject& showroom = SceneObject::Create("Showroom");
    // The camera is made under the showroom object, so it goes when the showroom does.
    BuildShowroom(showroom, AddMainCamera(showroom));
    PlayMusic(Sound::MenuMusic);
    SceneObject::Create("Economy").AddComponent<CarDataManager>();
    BuildDailyRewards();
    auto& start = SceneObject::Create("Menu start").AddComponent<UI::MenuSceneBootstrapper>();
    start.unlockController = BuildUnlockGarage();
}

}  // namespace

// Passes the builders on without running them. Each scene is registered with both a name and an
// index.
void Register() {
    RegisterMenus();
    Scenes::Register(kStart, BuildStart, OJX::STARTINGSCENE_INDEX);
    Scenes::Register(kMenu, BuildMenu, OJX::MAINMENU_INDEX);
}

}  // namespace Vrell::Content::MenuScenes
