/*
 * Keeps one slot for each catalogue entry and shows a single vehicle at a time, while its counter
 * tells the garage's screens which one is current. Creation reads the saved selection and sizes
 * the slots but makes no vehicle; GoToVehicle fills a slot on the first visit, hides the others
 * and then moves the counter. The flare component starts dark whenever it is enabled and lights up
 * through a delayed call.
 */
#include "game/menus/garage/GarageVehicleManager.h"

#include "game/profile/Selection.h"

using namespace Engine;

namespace Vrell {

int GarageVehicleManager::CurrentId() {
    return instance ? instance->counter : Selection::VehicleIndex();
}

std::shared_ptr<VehicleProfile> GarageVehicleManager::CurrentProfile() {
    const auto catalogue = VehicleDatabase::Instance();
    return catalogue ? catalogue->GetVehicle(CurrentId()) : nullptr;
}

// Null also while the current vehicle has not been made yet.
SceneObject* GarageVehicleManager::ShownObject() const {
    return HasIndex(vehicleObjects, counter) ? vehicleObjects[counter].Get() : nullptr;
}

void GarageVehicleManager::OnCreate() {
    instance = this;
    counter = Selection::VehicleIndex();
    if (const auto catalogue = VehicleDatabase::Instance()) vehicleObjects.resize(catalogue->allVehicles.size());
}

void GarageVehicleManager::Turn(int steps) {
    const int count = static_cast<int>(vehicleObjects.size());
    // Adding the count keeps the dividend from going negative, since % takes the sign of the
    // dividend in C++. With 5 vehicles, a step back from 0 gives (0 - 1 + 5) % 5 = 4, and a step
    // on from 4 gives (4 + 1 + 5) % 5 = 0.
    if (count > 0) GoToVehicle((counter + steps + count) % count);
}

void GarageVehicleManager::GoToVehicle(int number) {
    if (!HasIndex(vehicleObjects, number)) return;
    // An entry without a template leaves its slot empty: the other vehicles are hidden, the
    // counter still moves, and the next visit tries again.
    if (!vehicleObjects[number]) vehicleObjects[number] = Spawn(number);
    for (SceneObject* vehicle : vehicleObjects) {
        if (vehicle) vehicle->SetActive(vehicle == vehicleObjects[number]);
    }
    counter = number;
}

SceneObject* GarageVehicleManager::Spawn(int number) const {
    const auto profile = VehicleDatabase::Instance()->GetVehicle(number);
    if (!profile || !profile->menuTemplate) return nullptr;
    if (!spawnPoint) return &profile->menuTemplate.Instantiate();
    return &profile->menuTemplate.Instantiate(spawnPoint->Position(), spawnPoint->Rotation(), spawnPoint);
}

void MenuVehicle::OnEnable() {
    ShowHideFlares(false);
    CallLater("ShowFlaresNow", &MenuVehicle::ShowFlaresNow, 1);
}

void MenuVehicle::ShowHideFlares(bool on) {
    for (const LensFlare* flare : allFlares) {
        if (flare) flare->Owner().SetActive(on);
    }
}

void MenuVehicle::ShowFlaresNow() {
    ShowHideFlares(true);
    if (onShowLights) onShowLights->Raise();
}

void MenuVehicle::GetLenses() {
    const auto found = Owner().GetComponentsInChildren<LensFlare>();
    // Replaces the list instead of adding to it, so a repeated call creates no duplicates.
    allFlares.assign(found.begin(), found.end());
}

MenuVehicle& MenuVehicle::DuplicateLenses() const {
    SceneObject& holder = SceneObject::Create(Name());
    for (const LensFlare* flare : allFlares) {
        if (!flare) continue;
        const Transform& place = flare->GetTransform();
        auto& copy = holder.AddChild(flare->Name(), place.Position(), place.Rotation()).AddComponent<LensFlare>();
        copy.color = flare->color;
        copy.brightness = flare->brightness;
        copy.size = flare->size;
        copy.directional = flare->directional;
    }
    // The copies must already hang under the holder, because the twin finds its flares by
    // searching its children. The event is shared with the source, not cloned.
    return holder.AddComponent<MenuVehicle>([this](MenuVehicle& twin) {
        twin.onShowLights = onShowLights;
        twin.GetLenses();
    });
}

}  // namespace Vrell
