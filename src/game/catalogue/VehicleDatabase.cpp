/*
 * Loads the vehicle catalogue by its resource name and finds vehicles by list position, so
 * reordering the list changes which vehicle an id means.
 */
#include "game/catalogue/VehicleDatabase.h"

#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell {

std::shared_ptr<VehicleDatabase> VehicleDatabase::Instance() {
    return Resources::Load<VehicleDatabase>(kResourceName);
}

std::shared_ptr<VehicleProfile> VehicleDatabase::GetVehicle(int id) const {
    return HasIndex(allVehicles, id) ? allVehicles[id] : nullptr;
}

}  // namespace Vrell
