/*
 * Models a garage out of simple shapes, sets up its camera and lamp, and builds the view with the
 * meter that goes with it. The root object carries the controller and the door, while the
 * building, the camera, the lamp and the place for the truck hang under a site that starts
 * inactive. Enabling the door switches the site on, and with it the camera. The meter view is only
 * registered here, whereas BuildUnlockGarage creates the garage at once and returns its controller
 * with door, truck container and closing toast already attached.
 */
#include "content/props/Materials.h"
#include "content/props/MeshBuilder.h"
#include "content/screens/Interface.h"
#include "content/screens/rewards/Rewards.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Light.h"
#include "game/services/ads/SceneAds.h"
#include "game/utility/EventDrivers.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

// The garage's origin is the middle of its threshold, and the door looks along +Z.
const Vec3 kSite{400, 0, 0};
constexpr float kDoorWidth = 6;
constexpr float kDoorHeight = 5;
constexpr float kDepth = 12;
constexpr float kWallHeight = 14;
constexpr float kYardRadius = 32;

constexpr Color kWall = Color::Hex(0x33425A);
constexpr Color kPlinth = Color::Hex(0x1E2631);
constexpr Color kFloor = Color::Hex(0x454C57);
constexpr Color kSlat = Color::Hex(0xAEB8C4);
constexpr Color kLampLight = Color::Hex(0xFFF1D6);

void AddFront(MeshBuilder& model) {
    constexpr float kJamb = kDoorWidth / 2;
    model.Paint(kWall).Block({-kJamb, kDoorHeight, -0.4f}, {kJamb, kWallHeight, 0});
    model.Paint(kPlinth).Box({0, kDoorHeight + 0.35f, 0.2f}, {kDoorWidth + 1, 0.7f, 0.7f}, 0.08f);
    // What follows is written for the +X side alone, from the jamb at 3 outward, and mirrored for
    // the other. The lintel and the wall above the door span the middle and stay outside.
    model.Mirrored([&] {
        model.Paint(kWall).Block({kJamb, 0, -0.4f}, {kYardRadius, kWallHeight, 0});
        // Both ends count, so 32 ribs from 4.2 to 32 stand 27.8 / 31, or about 0.9, apart.
        model.Paint(kWall.Shaded(1.2f)).Row({kJamb + 1.2f, 0, 0}, {kYardRadius, 0, 0}, 32, [&] {
            model.Box({0, kWallHeight / 2, 0.04f}, {0.22f, kWallHeight, 0.1f});
        });
        model.Paint(kPlinth).Block({kJamb, 0, 0}, {kYardRadius, 1.1f, 0.18f}, 0.04f);
        for (int band = 0; band < 10; ++band) {
            // Ten bands of 0.5 fill the door's height of 5, with centres at 0.25, 0.75 and so on
            // up to 4.75. The lowest is in the accent colour.
            const float height = (static_cast<float>(band) + 0.5f) * kDoorHeight / 10;
            model.Paint(band % 2 ? kPlinth : Theme::kAccent).Box({kJamb + 0.18f, height, 0.1f}, {0.4f, 0.5f, 0.4f});
        }
        model.Paint(Theme::kAccent).Cylinder({kJamb + 1, 0, 1.2f}, {kJamb + 1, 1.2f, 1.2f}, 0.14f, 12, 0.05f);
        // Raised by 0.01 because at the floor's own height the two surfaces would flicker through
        // each other. Twice the depth, centred on the threshold, takes the line from the back wall
        // to 12 in front of the door.
        model.Quad({kJamb - 0.3f, 0.01f, 0}, {0.16f, 2 * kDepth}, kUp);
        model.Paint(kPlinth).Box({kJamb + 2.1f, 4.5f, 0.3f}, {1.1f, 0.2f, 0.6f}, 0.04f);
        model.Use(Materials::Lamp(), kLampLight).Box({kJamb + 2.1f, 4.36f, 0.32f}, {0.95f, 0.1f, 0.45f});
        // The builder keeps its material until told otherwise, and Paint changes only the colour.
        // Without this, the room that AddBuilding adds next would be made of lamp material.
        model.Use(Materials::Matte());
    });
}

void AddBuilding(SceneObject& site) {
    MeshBuilder model;
    model.Paint(kFloor).Quad({}, Vec2(2 * kYardRadius), kUp);
    AddFront(model);
    // The room is wider and taller than the doorway, 4.3 against 3 to each side and 6 against 5,
    // so its edges stay hidden behind the front. Its walls end at -0.4, where the back of the
    // front wall lies.
    model.Paint(Color::Hex(0x8792A1)).Block({-4.5f, 0, -kDepth - 0.2f}, {4.5f, 6, -kDepth});
    model.Block({-4.5f, 6, -kDepth}, {4.5f, 6.2f, -0.4f});
    model.Mirrored([&] {
        model.Use(Materials::Matte(), Color::Hex(0x8792A1)).Block({4.3f, 0, -kDepth}, {4.5f, 6, -0.4f});
        model.Use(Materials::Lamp(), kLampLight).Row({4.25f, 2.6f, -2.5f}, {4.25f, 2.6f, 1.5f - kDepth}, 4, [&] {
            model.Box({}, {0.06f, 3.4f, 0.16f});
        });
    });
    // Its shadow would leave the prize in the dark.
    model.AddTo(site, "Building").castShadows = false;
}

/// Hangs from the lintel with its Z pointing down, so that shrinking it rolls it up.
SceneObject& AddDoor(SceneObject& site) {
    constexpr int kSlats = 16;
    // 5 / 16 gives slats of 0.3125. The first centre lies half a pitch from the lintel and the
    // last half a pitch from the floor, so they fill the height exactly.
    constexpr float kPitch = kDoorHeight / kSlats;
    MeshBuilder model;
    model.Paint(kSlat).Row({0, 0, kPitch / 2}, {0, 0, kDoorHeight - kPitch / 2}, kSlats, [&] {
        model.Box({}, {kDoorWidth, 0.14f, kPitch}, 0.04f);
    });
    model.Paint(Theme::kAccent).Box({0, 0, kDoorHeight - 0.1f}, {kDoorWidth, 0.22f, 0.2f}, 0.03f);
    // The model starts at its own origin and runs 5 along its Z. With the origin at the lintel,
    // scaling Z leaves the top edge in place and raises the bottom one. The depth of -0.15 keeps
    // the slats within the 0.4 of the wall.
    MeshRenderer& door = model.AddTo(site, "Door", {0, kDoorHeight, -0.15f}, Euler(90, 0, 0));
    door.castShadows = false;
    return door.Owner();
}

void AddCameraAndLamp(SceneObject& site) {
    auto& camera = site.AddChild("Camera", {2.4f, 2.1f, 14}).AddComponent<VirtualCamera>();
    camera.lookAt = site.AddChild("Focus", {0, 2.45f, 0}).GetTransform();
    camera.fieldOfView = 36;
    // High enough to outrank ordinary cameras, which is why this one must stay inactive with its
    // site until it is needed. The blend of zero makes a cut, as a blend would sweep across the
    // 400 units from the showroom.
    camera.priority = 1000;
    camera.blendSeconds = 0;

    auto& lamp = site.AddChild("Lamp", {1.5f, 4.2f, 4}).AddComponent<Light>();
    lamp.type = Light::Type::Point;
    lamp.color = kLampLight;
    lamp.intensity = 1.4f;
    // From 4 in front of the door, this reaches past the back wall, which is 16 away along Z.
    lamp.range = 18;
}

void BuildUnlockScreen(VehicleLevelBasedUnlockView& view) {
    // No backdrop is added, so the scene stays visible behind the meter.
    view.isInstantView = true;
    auto meter = Panel(view, "Meter").Pad(Padding::Sides(32, 24)).At(Align::Bottom).Width(720);
    auto line = Row(meter);
    Heading(line, "<icon=garage_variant> YOUR NEXT TRUCK");
    Spacer(line);
    view.fillPercentageText = Heading(line, "").Named("Percent").Tint(Theme::kAccent);
    // The panel's 720 less the padding of 32 on each side.
    view.fillImage = ProgressBar(meter, 656, 28);

    auto actions = Column(view).At(Align::BottomRight).Width(416);
    // The percentage is plain text and will not follow a change to the amount that is actually
    // added.
    view.extraPercentButton = Button(actions, "<icon=lightbulb_on> READ A TIP: +10%").Named("EXTRA FILL");
    view.continueButton = WithKey(PrimaryButton(actions, "CONTINUE <icon=chevron_right>"), Key::Enter);
    view.Owner().AddComponent<AdsBannerShowOnEnable>().showTopBanner = false;
}

void Congratulate() {
    auto& toast = ToastModalWindow::Create().SetIcon(Sprites::Icon("key_variant"));
    toast.SetHeader("New truck unlocked!").SetBody("It is waiting for you in the garage.").Show();
}

}  // namespace

void RegisterUnlockScreen() {
    RegisterView(BuildUnlockScreen);
}

VehicleLevelBasedUnlockController& BuildUnlockGarage() {
    SceneObject& root = SceneObject::Create("Unlock garage");
    root.GetTransform().SetPosition(kSite);
    // A level of its own, so that the scenery can be switched off while the controller on the root
    // stays active.
    SceneObject& site = root.AddChild("Site");
    AddBuilding(site);
    AddCameraAndLamp(site);
    site.SetActive(false);

    SceneObject& door = AddDoor(root);
    // Has to start inactive: the site is shown by the door's change to enabled, and a door that
    // was already active would make no such change.
    door.SetActive(false);
    auto& shown = door.AddComponent<LifecycleEventDriver>();
    shown.activePhases = LifecyclePhase::Enabled;
    // The reference is to the scene object, not to a local, so it still holds after this function
    // returns.
    shown.EnableEvent.Wire(&site, [&site] { site.SetActive(true); });

    auto& controller = root.AddComponent<VehicleLevelBasedUnlockController>();
    controller.popupDelay = 0.1f;  // The door may stand half open, and the truck must not be seen to appear.
    controller.fillAnimSpeed = 0.1f;
    controller.doorObject = door;
    // Inside the room, 4.6 behind the threshold. As a child of the site, a truck placed here stays
    // hidden until the site is shown.
    controller.vehicleSpawnContainer = site.AddChild("Truck", {0, 0, -4.6f}).GetTransform();
    controller.onUnlockComplete.Wire(Congratulate);
    return controller;
}

}  // namespace Vrell::Content
