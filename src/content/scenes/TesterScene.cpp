/*
 * Sets up a scene for trying out a truck, two cranes and a forklift. BuildScene wraps one Build
 * function per vehicle in a template and gives the list to the tester, which stays disabled until
 * the surroundings have loaded. Work that must wait for a vehicle's start or end hangs on the one
 * LifecycleEventDriver that LifeOf finds on its root. AddPractice keeps the machines supplied with
 * work by wanting the same load moved back and forth.
 */
#include "content/scenes/TesterScene.h"

#include "content/environments/Environments.h"
#include "content/machines/Forklift.h"
#include "content/machines/PortCrane.h"
#include "content/machines/TowerCrane.h"
#include "content/screens/Interface.h"
#include "content/trucks/DrivingRig.h"
#include "engine/scene/Scenes.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/hud/ControlPanels.h"
#include "game/hud/VehicleTester.h"
#include "game/hud/machines/MachineHUDViews.h"
#include "game/profile/Selection.h"
#include "game/utility/EventDrivers.h"
#include "game/world/EnvironmentLoader.h"

using namespace Engine;
using Vrell::LevelArchitecture::GlobalCameraStack;
using Vrell::Testing::TesterVehicleType;

namespace Vrell::Content::TesterScene {
namespace {

// Adds the driver on the first call and returns the same one afterwards. Each call sets the same
// two phases, so it doesn't matter which caller comes first.
LifecycleEventDriver& LifeOf(SceneObject& root) {
    auto& life = root.GetOrAddComponent<LifecycleEventDriver>();
    life.activePhases = LifecyclePhase::Started | LifecyclePhase::Destroyed;
    return life;
}

/// A load that is wanted at the other of two places, for ever.
void AddPractice(SceneObject& root, Lifter& lifter, const Goods& goods, const Spot& one, const Spot& other) {
    const std::array berths{&root.AddChild("Berth", one.position, one.Rotation()).GetTransform(),
                            &root.AddChild("Berth", other.position, other.Rotation()).GetTransform()};
    Cargo& cargo = Cargo::Add(berths[0]->Owner(), goods, 0);
    // Not at once, while the claw still touches it.
    auto& next = root.AddComponent<DelayedEventPlay>();
    // A load lying at the first berth is wanted at the second, and from anywhere else at the
    // first. The round trip relies on the berth becoming the load's parent when it is set down.
    // The berths are copied into the handler, which outlives this function.
    next.toPlay.Wire(&lifter, [&lifter, &cargo, berths] {
        lifter.Begin(cargo, *berths.at(cargo.GetTransform().Parent() == berths[0] ? 1 : 0));
    });
    // Closes the loop: the start event asks for the first job with no delay, and each setting down
    // asks for the next.
    lifter.setDown.Wire(&next, [&next] { next.PlayEventDelay(4); });
    LifeOf(root).StartEvent.Wire(&next, [&next] { next.PlayEventDelay(0); });
}

void BuildTruck(SceneObject& root) {
    // The place is read when the start event fires, not while the root is being built. The truck
    // then goes under the root, so it belongs to the vehicle that the tester holds.
    LifeOf(root).StartEvent.Wire(&root, [&root] {
        const Transform& place = root.GetTransform();
        PlayerVehicles::Spawn(Selection::Vehicle()->careerTemplate, place.Position(), place.Rotation())
            .GetTransform()
            .SetParent(&root.GetTransform());
    });
}

void BuildTowerCrane(SceneObject& root) {
    TowerCrane& crane = TowerCrane::Build(root.AddChild("Crane"));
    AddPractice(root, crane, AllGoods().back(), {{4, 0, 13}}, {{-11, 0, 9}});
    GlobalCameraStack::Instance()->Push(crane.controller->toUseCamera);
}

void BuildPortCrane(SceneObject& root) {
    PortCrane& crane = PortCrane::Build(root.AddChild("Crane"));
    AddPractice(root, crane, ShippingContainer(), {PortCrane::Slot(1, 2, 0)}, {PortCrane::Slot(3, 4, 0)});
    crane.controller->Inititate();
    GlobalCameraStack::Instance()->Push(crane.controller->freeLook);
}

/// The tester gives a forklift no panel, so this one brings its own.
void BuildForklift(SceneObject& root) {
    namespace HUD = UI::GamePlay::HUD;
    Forklift& forklift = Forklift::Build(root.AddChild("Forklift"));
    AddPractice(root, forklift, AllGoods().front(), {{0, 0, 10}}, {{10, 0, 16}, 90});
    forklift.controller->Initiate();
    LifeOf(root).StartEvent.Wire(&root, [&root, &forklift] {
        PlayerVehicles::Register(*forklift.car);
        const Ref<HUD::InteractiveVehicleHUDView> panel = HUD::ControlPanels::Push<HUD::InteractiveVehicleHUDView>();
        panel->Setup(forklift.controller.Get());
        // Wired only here because the panel does not exist earlier. It may be gone or off the
        // stack by the time the root is destroyed, so both are checked before it is popped.
        LifeOf(root).DestroyEvent.Wire([panel] {
            if (panel && panel->isInStack()) panel->PopMeInstant();
        });
    });
}

void BuildScene() {
    BuildInterface();
    BuildDrivingRig();
    auto& tester = SceneObject::Create("Tester").AddComponent<Testing::VehicleTester>();
    const auto add = [&](const char* name, void (*build)(SceneObject&), TesterVehicleType panel) {
        tester.testVehicles.push_back({name, Template::Of<SceneObject>(name, build), panel});
    };
    add("Truck", BuildTruck, TesterVehicleType::Standard);
    add("Tower crane", BuildTowerCrane, TesterVehicleType::Crane);
    add("Port crane", BuildPortCrane, TesterVehicleType::Crane);
    add("Forklift", BuildForklift, TesterVehicleType::Forklift);

    // Until the yard has loaded there is no ground to stand on.
    tester.SetEnabled(false);
    SceneObject::Create("Environment")
        .AddComponent<LevelArchitecture::GameSession::EnvironmentLoader>(
            [](auto& loader) { loader.fallbackSceneName = Environments::kParkingYard; });
    // Loads in other modes are passed over. An additive one is made the active scene first, and
    // only then is the tester enabled.
    Scenes::loaded.Wire(&tester, [&tester](Scene* scene, LoadMode mode) {
        if (mode != LoadMode::Additive) return;
        Scenes::SetActive(*scene);
        tester.SetEnabled(true);
    });
}

}  // namespace

void Register() {
    Scenes::Register(kSceneName, BuildScene);
}

}  // namespace Vrell::Content::TesterScene
