#pragma once

#include <memory>
#include <vector>

#include "engine/render/effects/LensFlare.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/events/GameEvent.h"

namespace Vrell {

/// The showroom's carousel. The vehicle on show is the current one for all of the garage's screens; cycling does not
/// change the profile's selection.
class GarageVehicleManager : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> spawnPoint;  ///< Optional.

    /// By vehicle id. Each is made when it is first shown, and then kept.
    std::vector<Engine::Ref<Engine::SceneObject>> vehicleObjects;
    int counter = 0;  ///< The id of the vehicle on show.

    static GarageVehicleManager* Instance() { return instance; }
    /// `counter`, or the saved selection in a scene without a showroom.
    static int CurrentId();
    /// Null when the catalogue has no such entry.
    static std::shared_ptr<VehicleProfile> CurrentProfile();

    Engine::SceneObject* ShownObject() const;

    void NextVehicle() { Turn(1); }
    void PreviousVehicle() { Turn(-1); }
    /// An id outside the catalogue is ignored.
    void GoToVehicle(int number);

protected:
    void OnCreate() override;

private:
    void Turn(int steps);
    Engine::SceneObject* Spawn(int number) const;

    static inline Engine::Ref<GarageVehicleManager> instance;
};

/// Lights a showroom vehicle's flares a second after it is shown.
class MenuVehicle : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::LensFlare>> allFlares;
    std::shared_ptr<GameEvent> onShowLights;  ///< Optional.

    void ShowHideFlares(bool on);
    void ShowFlaresNow();

    /// Fills `allFlares` from this object and its active children.
    void GetLenses();
    /// A new object of the same name, with a copy of every flare.
    MenuVehicle& DuplicateLenses() const;

protected:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
};

}  // namespace Vrell
