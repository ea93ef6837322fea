#pragma once

#include <vector>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

/// Works out what one body's springs and tyres do to it in one step.
class WheelSolver {
public:
    /// Adds the wheel to its body's, for this step.
    static void Enlist(WheelCollider& wheel);

    explicit WheelSolver(BodyProxy& vehicle);
    void Solve();

private:
    /// One direction in which a tyre pushes.
    struct Row {
        Vec3 axis;
        Vec3 arm;           ///< The moment of a unit push.
        float ease = 0;     ///< Metres per second gained for each newton second.
        float goal = 0;     ///< The speed that it works towards.
        float impulse = 0;  ///< So far.
    };
    struct Tyre {
        WheelCollider* wheel;
        Row side;
        Row along;
        float softness;  ///< Sideways metres per second that it gives way for each newton second.
        float limit;
        float drive;
        float brake;
    };

    void Suspend(WheelCollider& wheel);
    void AddTyre(WheelCollider& wheel, const Vec3& normal, const Vec3& groundVelocity);
    Row MakeRow(const Vec3& axis, const Vec3& point) const;
    static float SpeedAlong(const Row& row, const BodyProxy::Twist& twist);
    void Push(Row& row, float total);
    void Grip(Tyre& tyre);

    BodyProxy& body;
    Vec3 center;
    Vec3 up;
    float inverseMass;
    glm::mat3 inverseInertia;
    std::vector<Tyre> tyres;
};

}  // namespace Engine
