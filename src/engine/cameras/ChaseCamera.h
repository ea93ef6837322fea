#pragma once

#include "engine/cameras/LookDrag.h"
#include "engine/cameras/VirtualCamera.h"

namespace Engine {

/// Where a chase camera sits in its third-person view.
struct ChaseFraming {
    float distance = 9;    ///< Metres behind the tail of the vehicle or of its trailer.
    float height = 4.2f;   ///< Metres above the point that it looks at.
    float pitchAngle = 5;  ///< Degrees by which it then looks up, to show more of the road ahead.
    float yawAngle = 0;    ///< Degrees round the vehicle, clockwise from straight behind.
};

/// What a chase camera needs to know of the vehicle in `follow`, kept up to date by whoever owns the camera.
struct ChaseSubject {
    float tailLength = 3;    ///< Metres from the vehicle's origin to its rear end.
    Vec3 eyePoint{0, 2, 1};  ///< The driver's eyes, in the vehicle's space.
    Ref<Transform> trailer;
    float trailerTailLength = 0;  ///< Metres from the trailer's origin to its rear end.
    float speed = 0;              ///< km/h.
    bool reversing = false;
};

/// Follows a vehicle from behind or from its cab. Dragging looks round, and the view swings back when the vehicle
/// moves on. Without a vehicle it stays where it is.
class ChaseCamera : public VirtualCamera {
public:
    enum class Mode { ThirdPerson, Cab };

    ChaseFraming framing;
    ChaseSubject subject;
    float minFieldOfView = 52;  ///< In the third-person view, standing and at `fullFieldSpeed`.
    float maxFieldOfView = 62;
    float fullFieldSpeed = 110;
    float cabFieldOfView = 62;
    bool avoidWalls = true;  ///< Move in front of fixed scenery that would hide the vehicle.

    Mode GetMode() const { return mode; }
    void SetMode(Mode value);
    void NextMode() { SetMode(mode == Mode::Cab ? Mode::ThirdPerson : Mode::Cab); }

protected:
    void UpdatePose(bool snap) override;
    /// Call this after changing `follow`: a camera that is being shown then travels to its new place.
    void GlideToTarget();

private:
    /// Everything about the third-person view that changes gradually.
    struct Eased {
        ChaseFraming framing;
        float heading = 0;
        float slope = 0;  ///< Degrees nose down.
        float groundHeight = 0;
        float trailerLength = 0;
        float reversing = 0;   ///< 0..1
        float clearShare = 1;  ///< How much of the way from the vehicle to the camera is free of walls.
    };

    void LookRound(bool snap);
    void PoseInCab();
    void EaseTowardsVehicle(bool snap);
    void PoseBehind(bool snap);
    Vec3 InFrontOfWalls(const Vec3& anchor, const Vec3& wanted, bool snap);

    Mode mode = Mode::ThirdPerson;
    Eased eased;
    std::optional<Vec3> lastTargetPosition;
    Viewpoint glideStart;
    float glideLeft = 0;  ///< From 1 down to 0.
    LookDrag drag;
    Vec2 look;  ///< Degrees that the player has turned the view: to the right, and upwards.
    float secondsSinceDrag = 0;
};

}  // namespace Engine
