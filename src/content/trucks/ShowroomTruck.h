#pragma once

#include "content/trucks/TruckModel.h"

namespace Vrell::Content {

/// Makes a truck's lamps come on a moment after the showroom has shown it.
void AddShowroomLights(Engine::SceneObject& root, const TruckModel& model);

}  // namespace Vrell::Content
