#pragma once

#include "engine/motion/Spline.h"
#include "engine/scene/SceneObject.h"

// Two components that level designers may leave on road pieces. They hold designer data only: nothing in the game
// reads them.
namespace Vrell {

/// Marks an object as a checkpoint of the road it stands on.
class CheckpointObject : public Engine::Component {};

/// What a designer noted for re-shaping a road along its spline: whether the texture and the roadside objects follow,
/// by how much, and where the mission's stretch of it begins and ends.
class ChangeTheSplines : public Engine::Component {
public:
    bool ChangeUVs = false;
    bool ChangeSideObjects = false;
    float endPointDestinationEval = 0.03f;  ///< Along the spline, from 0 to 1.
    Engine::Ref<Engine::Spline> spline;
    Engine::Ref<Engine::SplineUser> splinePath;  ///< What is drawn along it.
    Engine::Ref<Engine::SplineUser> leftObjectController;
    Engine::Ref<Engine::SplineUser> rightObjectController;
    float factorUV = 0;
    float factorObj = 0;
    Engine::Ref<Engine::Transform> startingMissionPoint;
    Engine::Ref<Engine::Transform> endingMissionPoint;
    Engine::Ref<Engine::SceneObject> finalObject;
};

}  // namespace Vrell
