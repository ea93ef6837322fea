#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/missions/Route.h"
#include "content/missions/course/Obstacles.h"
#include "content/trucks/TrailerModel.h"
#include "engine/core/Json.h"

namespace Vrell::Content {

/// A rectangle on the ground.
struct Footprint {
    Spot centre;
    Engine::Vec2 size;  ///< Across and along.

    /// How far the point lies beyond the nearest side; negative inside.
    float Outside(const Engine::Vec3& point) const;
    /// The same for the corner of another that lies farthest out.
    float Outside(const Footprint& other) const;
    bool Overlaps(const Footprint& other) const;
    Footprint Grown(float sideways, float lengthways) const {
        return {centre, size + 2.0f * Engine::Vec2(sideways, lengthways)};
    }
};

/// How the largest truck stands, with its trailer if it has one.
struct Rig {
    /// From a truck's rear axle forwards to its origin, give or take half a metre.
    static constexpr float kAxleToOrigin = 2.1f;

    Spot axle;  ///< The tractor's rear one, looking the way the tractor does.
    std::optional<TrailerDesign> trailer;
    float trailerYaw = 0;

    static Rig At(const Spot& origin, const std::optional<TrailerDesign>& trailer = {}) {
        return {origin.Moved(0, -kAxleToOrigin), trailer, origin.yaw};
    }
    Spot Origin() const { return axle.Moved(0, kAxleToOrigin); }
    // These three need a trailer.
    float KingpinToAxle() const;
    Spot TrailerAxle() const;
    Spot TrailerOrigin() const;
    std::vector<Footprint> Footprints() const;
};

/// Draws a way as a turtle does, and moves the largest rig along it. Whatever is kept off the ground that the rig
/// sweeps leaves the way drivable. Turns count to the right of the direction of travel, in reverse too.
class Course {
public:
    /// The least room between the rig's sweep and anything solid.
    static constexpr float kLeeway = 0.4f;

    /// What holds from one piece on, until another changes it.
    struct Style {
        float width = 7;
        float speed = 5;                  ///< Metres per second.
        const Obstacle* walls = nullptr;  ///< What a lane on the ground is lined with.
        bool rails = false;               ///< On a raised road.
        bool boost = false;
    };
    enum class Deck { Road, Ramp, Gap };
    /// A place on the way. There is one about every metre.
    struct Station {
        Spot way;  ///< Looking in the direction of travel.
        Rig rig;
        Style style;
        Deck deck = Deck::Road;
        std::vector<Footprint> swept;
    };
    /// Ground that belongs to the lane.
    struct Room {
        Footprint ground;
        const Obstacle* walls = nullptr;
    };
    /// Ground that a prop takes, and the piece of the level file that put it there.
    struct Solid {
        Footprint ground;
        Engine::Json piece;
    };
    struct Finish {
        enum class Kind { Instant, Precise };

        Kind kind = Kind::Instant;
        Rig rig;
        bool reverse = false;
    };
    using Scenery = std::function<void(Engine::SceneObject& parent)>;

    Style style;
    Deck deck = Deck::Road;
    std::vector<Room> rooms;         ///< Besides the lane itself.
    std::vector<Footprint> avoided;  ///< By `GoTo`.
    std::vector<Scenery> scenery;
    std::vector<Solid> solids;
    std::vector<Footprint> checkpoints;
    std::optional<Finish> finish;

    Course(const Rig& start, const Style& firstStyle);

    const Spot& Here() const { return here; }
    const Rig& GetRig() const { return rig; }
    bool IsReversing() const { return route.legs.back().reverse; }
    /// The tightest turn that the rig makes with ease in its present gear.
    float LeastRadius() const;
    const Route& GetRoute() const { return route; }
    const std::vector<Station>& Stations() const { return stations; }
    /// Whether the rig sweeps any of that ground.
    bool Sweeps(const Footprint& ground) const;

    /// Goes `length` metres, turning evenly. `height` answers the rise so far for a share of the way.
    void Advance(float length, float degrees = 0, const std::function<float(float)>& height = {});
    void Turn(float degrees, float radius) { Advance(glm::radians(std::abs(degrees)) * radius, degrees); }
    /// Goes `length` metres ahead and ends `right` metres to the side, looking the same way.
    void Shift(float right, float length);
    /// Goes `length` metres straight on, while a rig without a trailer swerves as far to the right as `aside` answers
    /// for the metres so far.
    void Swerve(float length, const std::function<float(float)>& aside);
    /// Takes a short way to the spot that stays within `bounds`. Answers false, and stays, when it finds none.
    bool GoTo(const Spot& goal, const Footprint& bounds);
    /// Goes along a line that starts about here.
    void Follow(const std::vector<Engine::Vec3>& line);
    /// Stops, and sets off the other way.
    void ChangeGear();
    /// Notes a moving obstacle here.
    void AddCrossing(float reach, float period, float blockedSeconds);

private:
    void MoveTo(const Spot& next);

    Spot here;
    Rig rig;
    Route route;
    std::vector<Station> stations;
};

}  // namespace Vrell::Content
