#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class DrawList;

/// Base of every component that cameras see: meshes, lines, shapes, particles and flares. It shows while it is live.
class Drawable : public Component {
public:
    /// Adds what there is to draw for one view.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    int worldIndex = -1;
};

}  // namespace Engine
