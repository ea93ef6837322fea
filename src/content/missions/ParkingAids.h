#pragma once

#include "engine/scene/SceneObject.h"

namespace Vrell::Content {

/// The camera overhead with what switches it on, the steering ribbon, and the marks that hits leave.
void AddParkingAids(Engine::SceneObject& parent);

}  // namespace Vrell::Content
