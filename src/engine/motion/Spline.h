#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/SplinePath.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A path that moves with its object. Its methods speak world space, and take the object's scale to be uniform.
class Spline : public Component {
public:
    SplinePath path;  ///< In local space.

    float Length() const;
    SplineSample Evaluate(double percent) const;
    double Project(const Vec3& point) const;
};

/// Something that is laid along a spline or moves on it. A percent is a fraction in 0..1 of the spline's length.
class SplineUser : public Component {
public:
    Ref<Spline> spline;
    /// Raised when the clip range has changed, for whatever is shown along it to follow.
    Signal<> clipRangeChanged;

    double ClipFrom() const { return clipFrom; }
    double ClipTo() const { return clipTo; }
    /// The part of the spline that is in use. Both are clamped, and `to` is never before `from`.
    void SetClipRange(double from, double to);

private:
    double clipFrom = 0;
    double clipTo = 1;
};

/// Has a place on a spline, within the clip range.
class SplineTracer : public SplineUser {
public:
    virtual double Percent() const = 0;
};

/// Tells the place on the spline that is nearest to its object.
class SplineProjector : public SplineTracer {
public:
    double Percent() const override;
};

/// How a follower sits on its spline.
struct SplineMotion {
    Vec2 offset;  ///< Metres to the right of the spline and above it.
};

/// Drives its object along the spline while it is enabled. It goes round a whole closed spline, and stops at the end
/// of any other.
class SplineFollower : public SplineTracer {
public:
    float followSpeed = 1;  ///< Metres a second.
    SplineMotion motion;

    double Percent() const override { return percent; }
    /// Moves the object there at once.
    void SetPercent(double value);

protected:
    void OnFrame() override;

private:
    double percent = 0;
};

}  // namespace Engine
