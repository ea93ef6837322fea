#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/trucks/TruckDesign.h"
#include "content/trucks/VehicleModel.h"

namespace Engine {
class WorldText;
}

namespace Vrell::Content {

/// The parts and measures of a tractor unit. Its root is halfway between the front axle and the rear ones.
struct TruckModel : VehicleModel {
    struct Plate {
        Engine::Ref<Engine::MeshRenderer> renderer;
        Engine::Ref<Engine::WorldText> text;
    };
    /// A wiper sweeps the windscreen as its local rotation goes from none to this many degrees about Z.
    static constexpr float kWiperSweep = -80;

    Engine::Vec3 fifthWheel;
    Engine::Vec3 driverEye;
    std::array<Engine::Vec3, 2> headlamps;  ///< Just ahead of the glass, left and right.
    std::vector<Engine::Vec3> exhaustTips;
    Engine::Vec3 smokeMount;
    std::array<Engine::Vec3, 4> flameMounts;  ///< Two at the engine, then two at the tanks.
    std::array<Engine::Vec3, 2> boostMounts;  ///< At the tail, left and right.

    std::vector<Engine::Ref<Engine::Transform>> wipers;
    Engine::Ref<Engine::Transform> steeringWheel;  ///< Turns about its local Z; negative is to the right.

    // This truck's own, so painting them changes no other.
    std::shared_ptr<Engine::Material> bodyMaterial;
    std::shared_ptr<Engine::Material> glassMaterial;
    std::shared_ptr<Engine::Material> rimMaterial;
    std::shared_ptr<Engine::Material> caliperMaterial;

    Engine::Ref<Engine::SceneObject> spoilerMount;  ///< On the roof.
    Plate frontPlate;
    Plate backPlate;
};

/// Adds the looks of a truck below `root`, in its factory finish. It has no physics and no behaviour.
TruckModel BuildTruck(Engine::SceneObject& root, const TruckDesign& design);

}  // namespace Vrell::Content
