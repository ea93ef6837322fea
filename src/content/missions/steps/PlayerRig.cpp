/*
 * Reads a trailer's design and sets up the player's truck, with a trailer if the rig has one. The
 * trailer is built together with the mission, but the truck exists only once the spawn step has
 * run in play. Coupling and handover are therefore hooked to step events, which look the truck up
 * at that moment.
 */
#include "content/missions/steps/PlayerRig.h"

#include "content/missions/Kinds.h"
#include "content/trucks/Drivable.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/rules/ParkingHitDetector.h"
#include "game/steps/vehicles/SpawnSteps.h"
#include "game/vehicles/PlayerVehicleManager.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {

TrailerDesign ReadTrailer(const Json& value) {
    using enum TrailerDesign::Kind;
    TrailerDesign design;
    design.kind = (value.IsText() ? value : value["kind"])
                      .OneOf<TrailerDesign::Kind>(
                          {{"box", Box}, {"flatbed", Flatbed}, {"tanker", Tanker}, {"container", Container}});
    // The short form keeps the design's defaults. The keys checked below exist only in the object
    // form.
    if (value.IsText()) return design;
    value.AllowOnly({"kind", "length", "axles", "paint", "loaded"});
    design.length = NumberIn(value, "length", design.length, 8, 13.6f);
    design.axles = static_cast<int>(NumberIn(value, "axles", 2, 2, 3));
    design.paint = value.Get("paint", design.paint);
    design.loaded = value.Get("loaded", design.loaded);
    return design;
}

// The rig must have a trailer: value() throws on an empty optional.
Trailer& AddTrailer(Mission& mission, const Rig& rig) {
    const Spot spot = rig.TrailerOrigin();
    SceneObject& object = mission.scenery.AddChild("Trailer", spot.position, spot.Rotation());
    object.AddComponent<ParkingHitDetector>();
    return BuildTowable(object, rig.trailer.value());
}

void AddSpawn(Mission& mission, const Rig& rig) {
    const Spot origin = rig.Origin();
    mission.director.Owner()
        .AddChild("Spawn point", origin.position, origin.Rotation())
        .AddComponent<GameSession::VehicleSpawnPoint>();
    auto& step = mission.AddStep<Steps::SpawnPlayerTruckStep>("Spawn");
    if (!rig.trailer) return;
    // Kept in the mission because loading jobs later attach their deck berths to this trailer.
    mission.trailer = AddTrailer(mission, rig);
    // The step ends when the truck is there, and before the next one begins.
    step.OnStepEndedEvent.Wire([trailer = mission.trailer] {
        if (CarController* truck = PlayerVehicles::Active()) trailer->Attach(*truck);
    });
}

void SetUpDriving(PlayerVehicleControlStep& step, PlayerVehicleControlStep::HUDType panel) {
    step.hudType = panel;
    step.overrideVehicleSettings = true;
    step.onStepStart.Wire(&step, [&step] {
        const PlayerVehicleManager* manager = PlayerVehicleManager::Instance();
        // Looked up again at each start, and null without a manager or a spawned truck, in which
        // case vehicleToEnable keeps its earlier value.
        step.vehicleController = manager ? manager->GetSpawnedTruck() : nullptr;
        if (step.vehicleController) step.vehicleToEnable = step.vehicleController->Owner();
    });
}

}  // namespace Vrell::Content
