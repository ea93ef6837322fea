#pragma once

#include <memory>

#include "content/trucks/VehicleModel.h"

namespace Vrell::Content {

/// From the middle of the vehicle to the middle of a single tyre, and of a pair.
constexpr float kSingleWheelX = 1.06f;
constexpr float kTwinWheelX = 0.92f;

struct AxleDesign {
    float z = 0;
    float radius = 0.52f;
    bool twinTyres = false;
    bool knobbly = false;
    bool steered = false;
    bool driven = false;
    std::shared_ptr<Engine::Material> rimMaterial;
    std::shared_ptr<Engine::Material> caliperMaterial;  ///< Without one, the axle shows no calipers.
};

/// Adds a wheel at each end of the axle, on plain steel rims.
void AddAxle(Engine::SceneObject& root, VehicleModel& model, const AxleDesign& axle);

}  // namespace Vrell::Content
