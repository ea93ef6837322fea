#include "content/trucks/ShowroomTruck.h"

#include "game/menus/garage/GarageVehicleManager.h"

using namespace Engine;

namespace Vrell::Content {

void AddShowroomLights(SceneObject& root, const TruckModel& model) {
    auto& lights = root.AddComponent<MenuVehicle>();
    for (const Vec3& headlamp : model.headlamps) {
        auto& flare = root.AddChild("Flare", headlamp + kForward * 0.15f).AddComponent<LensFlare>();
        flare.color = Color::Hex(0xFFF1D0);
        flare.size = 1.3f;
        flare.directional = true;
    }
    lights.GetLenses();
    // The lit lamps hang on a flare, and so come and go with it.
    for (SceneObject* lamps : {model.lamps.head, model.lamps.tail}) {
        lamps->GetTransform().SetParent(&lights.allFlares.front()->GetTransform());
        lamps->SetActive(true);
    }
}

}  // namespace Vrell::Content
