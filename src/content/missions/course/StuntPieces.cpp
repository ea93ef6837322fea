#include "content/missions/course/Hazards.h"
#include "content/missions/course/Pieces.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kLongest = 500;
constexpr float kSteepest = 0.16f;  // On average over a piece.
// What the weakest truck manages with ease, in m/s².
constexpr float kAcceleration = 2.4f;
constexpr float kBraking = 3;
constexpr float kBendSpeed = 7;

constexpr float kRampLength = 18;
constexpr float kRampHeight = 1.8f;
/// How much further than the gap a jump at the right speed carries the rear axle.
constexpr float kLandingMargin = 7;

/// Changes the course's style for as long as it lasts.
class Restyled {
public:
    explicit Restyled(Course& target) : course(target), before(target.style) {}
    Restyled(const Restyled&) = delete;
    Restyled& operator=(const Restyled&) = delete;
    ~Restyled() { course.style = before; }

private:
    Course& course;
    Course::Style before;
};

/// Climbs by the piece's "rise" in an S, and slowly enough for the wheels to stay down over the top.
void Climb(const Json& piece, Course& course, float length, float degrees) {
    constexpr float kMostLift = 4;  // m/s²
    const float rise = NumberIn(piece, "rise", 0, -kSteepest * length, kSteepest * length);
    if (course.Here().position.y + rise < -0.01f) piece["rise"].Fail("leads under the water");
    const Restyled restyled(course);
    if (rise != 0)
        course.style.speed = std::min(course.style.speed, length * std::sqrt(kMostLift / 6 / std::abs(rise)));
    course.Advance(length, degrees, [rise](float share) { return rise * glm::smoothstep(0.0f, 1.0f, share); });
}

void Straight(const Json& piece, Course& course) {
    Climb(piece, course, NumberIn(piece["straight"], 1, kLongest), 0);
}

void Turn(const Json& piece, Course& course) {
    const float degrees = NumberIn(piece["turn"], -720, 720);
    Climb(piece, course, glm::radians(std::abs(degrees)) * NumberIn(piece, "radius", 30, 14, kLongest), degrees);
}

void Shift(const Json& piece, Course& course) {
    const float right = NumberIn(piece["shift"], -25, 25);
    const float least = std::sqrt(std::abs(right) * 56);
    course.Shift(right, NumberIn(piece, "length", least * 1.5f, least, kLongest));
}

void Humps(const Json& piece, Course& course) {
    constexpr float kWavelength = 16;
    const float count = std::floor(NumberIn(piece["humps"], 1, 20));
    const float height = NumberIn(piece, "height", 0.7f, 0.2f, 1.2f);
    const Restyled restyled(course);
    course.style.speed = std::min(course.style.speed, 8 / std::sqrt(height));
    course.Advance(kWavelength * count, 0,
                   [=](float share) { return height * (1 - std::cos(2 * kPi * count * share)) / 2; });
}

/// A reset puts the truck on the last of these that it passed.
void Checkpoint(const Json& /*piece*/, Course& course) {
    course.Advance(5);
    course.checkpoints.push_back({course.Here(), {course.style.width + 1, 1}});
    course.Advance(5);
}

/// How far a truck flies from the lip of a ramp until it has come down by `fall`.
float Range(float speed, float fall) {
    const float climb = speed * 2 * kRampHeight / kRampLength;
    return speed * (climb + std::sqrt(climb * climb + 2 * Physics::kGravity * fall)) / Physics::kGravity;
}

/// With a run-up that is long enough from a standing start at its checkpoint, and room to land and to brake.
void Jump(const Json& piece, Course& course) {
    const float gap = NumberIn(piece["jump"], 0, 30);
    const float drop = NumberIn(piece, "drop", 0, 0, std::clamp(course.Here().position.y, 0.0f, 4.0f));
    float speed = 10;
    while (Range(speed, kRampHeight + drop) < gap + kLandingMargin) speed += 0.25f;

    Checkpoint(piece, course);
    const Restyled restyled(course);
    course.style.speed = speed;
    course.Advance(speed * speed / (2 * kAcceleration));
    course.deck = Course::Deck::Ramp;
    course.Advance(kRampLength, 0, [](float share) { return kRampHeight * share * share; });
    course.deck = Course::Deck::Gap;
    course.Advance(std::max(gap, 0.1f), 0, [drop](float share) { return -(kRampHeight + drop) * share; });
    course.deck = Course::Deck::Road;
    course.style.width = std::max(course.style.width, 9.0f);
    course.Advance(kLandingMargin + 8 + (speed * speed - kBendSpeed * kBendSpeed) / (2 * kBraking));
}

void Boost(const Json& piece, Course& course) {
    const float length = NumberIn(piece["boost"], 200, kLongest);
    const Restyled restyled(course);
    course.style.speed = 36;
    course.style.boost = true;
    course.Advance(length / 2);
    course.style.boost = false;
    course.Advance(length / 2);
}

using AddHazard = void (*)(SceneObject&, const Spot&, float, float);

/// With room to wait before it, and to stop for another behind it.
void Cross(Course& course, AddHazard add, float reach, float period, float blockedSeconds) {
    const Restyled restyled(course);
    course.style.speed = std::min(course.style.speed, 12.0f);
    course.Advance(reach + 16);
    course.AddCrossing(reach, period, blockedSeconds);
    course.scenery.emplace_back([=, spot = course.Here(), width = course.style.width](SceneObject& parent) {
        add(parent, spot, width, period);
    });
    course.Advance(reach + 16);
}

void Slider(const Json& piece, Course& course) {
    const float period = NumberIn(piece["slider"], 3.5f, 10);
    Cross(course, Hazards::Slider, 1.5f, period, Hazards::SliderBlocks(period));
}

void Hammer(const Json& piece, Course& course) {
    const float period = NumberIn(piece["hammer"], 3.2f, 10);
    Cross(course, Hazards::Hammer, 1.5f, period, Hazards::HammerBlocks(period));
}

void Spinner(const Json& piece, Course& course) {
    const float period = NumberIn(piece["spinner"], 5 + course.style.width / 4, 20);
    Cross(course, Hazards::Spinner, Hazards::SpinnerReach(course.style.width), period, Hazards::SpinnerBlocks(period));
}

void Push(const Json& piece, Course& course) {
    const Vec2 kick = piece["push"].OneOf<Vec2>({{"ahead", {0, 5}}, {"left", {-3.5f, 0}}, {"right", {3.5f, 0}}});
    if (kick.x != 0 && course.style.width < 7) piece["push"].Fail("needs a road that is at least 7 m wide");
    course.Advance(14);
    course.scenery.emplace_back([=, spot = course.Here(), width = course.style.width](SceneObject& parent) {
        Hazards::ForcePad(parent, spot, width, kick);
    });
    course.Advance(kick.x == 0 ? 40 : 22);
}

}  // namespace

const PieceKinds& StuntPieces() {
    static const PieceKinds kinds{
        {"straight", Straight, {"rise"}},
        {"turn", Turn, {"radius", "rise"}},
        {"shift", Shift, {"length"}},
        {"humps", Humps, {"height"}},
        {"checkpoint", Checkpoint, {}},
        {"jump", Jump, {"drop"}},
        {"boost", Boost, {}},
        {"slider", Slider, {}},
        {"hammer", Hammer, {}},
        {"spinner", Spinner, {}},
        {"push", Push, {}},
        *FindRow(GroundPieces(), "prop"),
    };
    return kinds;
}

void CheckHeadroom(const Json& pieces, const Course& course) {
    constexpr float kHeadroom = 6.5f;
    constexpr std::size_t kStride = 3;
    constexpr std::size_t kNeighbours = 60;
    const auto& stations = course.Stations();
    for (std::size_t i = 0; i < stations.size(); i += kStride) {
        for (std::size_t j = i + kNeighbours; j < stations.size(); j += kStride) {
            const Vec3& place = stations[i].way.position;
            const Vec3 apart = stations[j].way.position - place;
            const float room = (stations[i].style.width + stations[j].style.width) / 2;
            if (std::abs(apart.y) >= kHeadroom || glm::length(Flat(apart)) >= room) continue;
            pieces.Fail(fmt::format("runs into itself at [{:.0f}, {:.0f}]", place.x, place.z));
        }
    }
}

}  // namespace Vrell::Content
