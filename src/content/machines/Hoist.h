#pragma once

#include <array>

#include "content/machines/Lifter.h"
#include "content/props/Model.h"

namespace Vrell::Content {

/// What hangs from a crane's trolley. It keeps the claw and its load out of whatever is below, turns them to suit
/// the goal, and marks the place under them: white, and green when the rope need only be lowered.
class Hoist : public Lifter {
public:
    /// After the crane's controller has moved the rope.
    static constexpr int kExecutionOrder = 10;
    /// Metres by which the claw may miss the middle of its goal.
    static constexpr float kTolerance = 1.3f;
    static constexpr float kShortestRope = 0.8f;

    Engine::Ref<Engine::Transform> rope;

    bool IsLinedUp() const;
    Engine::Transform& Pointer() const override { return *marker; }

protected:
    struct Tackle {
        Engine::Vec2 ropeSpread;  ///< Between the four falls.
        Engine::Vec2 footprint;
        float height = 0;  ///< From the top of the load to the ends of the rope.
        Model::Shape frame;
        Engine::Vec3 hinge;  ///< Of the right jaw, which opens outwards. The left is its mirror image.
        Model::Shape jaw;
        float jawDepth = 0;  ///< How far the jaws hang below the frame.
    };

    /// For the builder.
    void Rig(Engine::SceneObject& trolley, const Tackle& tackle);
    virtual void LimitRope(float longest) = 0;

    std::pair<Engine::Vec3, Engine::Vec3> GripOf(const Cargo& cargo) const override;
    void OnFrame() override;

private:
    float SurfaceBelow() const;
    void MoveClaw(float ropeLength);
    void ShowMarker(float surface) const;

    std::array<Engine::Ref<Engine::Transform>, 2> jaws;
    Engine::Ref<Engine::Transform> marker;
    Engine::Ref<Engine::Transform> plumbLine;
    std::shared_ptr<Engine::Material> markerPaint;
    Engine::Vec2 footprint;
    float clawHeight = 0;
    float jawDepth = 0;
    float jawAngle = 0;
};

}  // namespace Vrell::Content
