#pragma once

#include "engine/render/Camera.h"

namespace Vrell::Content {

/// The lit hall of the menu scene, with its carousel and the virtual cameras that drive `camera`.
void BuildShowroom(Engine::SceneObject& root, Engine::Camera& camera);

/// Widens a vertical angle chosen for 16:9 on a narrower screen, so that the scene keeps its place in the interface.
float FieldOfViewForScreen(float degrees);

}  // namespace Vrell::Content
