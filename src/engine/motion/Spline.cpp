/*
 * Puts a local path into the world and moves objects along it. `Spline` converts between its
 * object's space and that of the path, and the tracers work on the result in fractions of the
 * length. They clamp these fractions to the clip range.
 */
#include "engine/motion/Spline.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

float Spline::Length() const {
    return path.Length() * GetTransform().Scale().x;
}

SplineSample Spline::Evaluate(double percent) const {
    const SplineSample local = path.Evaluate(percent);
    return {GetTransform().PointToWorld(local.position), GetTransform().DirectionToWorld(local.forward)};
}

double Spline::Project(const Vec3& point) const {
    return path.Project(GetTransform().PointToLocal(point));
}

void SplineUser::SetClipRange(double from, double to) {
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, from, 1.0);
    // Compared after clamping, so a request that changes nothing raises no signal.
    if (from == clipFrom && to == clipTo) return;
    clipFrom = from;
    clipTo = to;
    clipRangeChanged.Raise();
}

double SplineProjector::Percent() const {
    // Without a spline this is the start of the clip range.
    return std::clamp(spline ? spline->Project(GetTransform().Position()) : 0, ClipFrom(), ClipTo());
}

void SplineFollower::SetPercent(double value) {
    percent = std::clamp(value, ClipFrom(), ClipTo());
    if (!spline) return;
    const SplineSample sample = spline->Evaluate(percent);
    const Quat rotation = sample.Rotation();
    GetTransform().SetPositionAndRotation(sample.position + rotation * Vec3(motion.offset, 0), rotation);
}

void SplineFollower::OnFrame() {
    if (!spline || spline->Length() <= 0) return;
    // At 2 metres a second on a spline of 10 metres, a frame of 0.05 seconds adds 0.01.
    const double next = percent + followSpeed * Time::Delta() / spline->Length();
    const bool laps = spline->path.IsClosed() && ClipFrom() == 0 && ClipTo() == 1;
    // `floor` wraps both ways: 1.1 becomes 0.1, and -0.1 becomes 0.9 for a negative speed. Without
    // laps, the clamp in `SetPercent` holds the object at the end.
    SetPercent(laps ? next - std::floor(next) : next);
}

}  // namespace Engine
