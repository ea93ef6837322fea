#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The lit looks of a vehicle's lamps, each an optional object that is switched on and off. Next to a `CarController`
/// it works the brake and reversing lamps; next to a `Trailer` it repeats all of the tractor's.
class VehicleLamps : public Component {
public:
    Ref<SceneObject> marker;
    Ref<SceneObject> tail;
    Ref<SceneObject> brake;
    Ref<SceneObject> reverse;
    Ref<SceneObject> leftIndicator;
    Ref<SceneObject> rightIndicator;
    bool automatic = true;  ///< Off on a vehicle whose lamps something else works; its trailer still repeats them.

protected:
    void OnLateFrame() override;

private:
    void Repeat(const VehicleLamps* leader);
};

}  // namespace Engine
