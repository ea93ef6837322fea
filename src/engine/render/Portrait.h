#pragma once

#include <functional>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Texture.h"

namespace Engine {

/// What a portrait is taken with. Everything starts as a fine day, seen from the origin.
struct Studio {
    SceneObject& stage;  ///< Build the subject below this. It is never active, so none of its hooks run.
    Camera& camera;      ///< Clear it to `kClear` for a cut-out.
    SceneLighting& lighting;
    Vec3 sunDirection{0.45f, -0.7f, 0.55f};

    /// Places the camera so that, looking along `direction`, it just sees all the meshes on the stage.
    void FrameSubject(const Vec3& direction, float margin = 1.05f) const;
};

/// A picture of some meshes, for a tile or an icon. `arrange` runs, and the picture is taken, when the texture is
/// first shown; the stage is then destroyed.
std::shared_ptr<Texture> Portrait(int width, int height, std::function<void(Studio&)> arrange);

}  // namespace Engine
