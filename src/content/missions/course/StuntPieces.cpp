/*
 * Reads the pieces of a raised road. Readers that draw road take their numbers within limits, set
 * course.style and course.deck as needed and then advance the course, so a change must come before
 * the stretch that it is meant for. Jump and Spring share a path: RunUp gives room to reach the
 * speed, and Fly draws the gap and the landing. The moving hazards pass through Cross. Scenery is
 * queued as functions that run later, so they carry copies of the spot and width of the moment.
 * CheckHeadroom looks at the finished line.
 */
#include "content/missions/course/Hazards.h"
#include "content/missions/course/Pieces.h"
#include "content/missions/course/Sights.h"
#include "content/props/CourseProps.h"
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
/// More room behind a landing, since a player takes a jump flat out.
constexpr float kOverrun = 20;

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
    // Smoothstep is 1.5 times as steep in its middle as on average, so 0.16 allows up to 0.24
    // there.
    const float rise = NumberIn(piece, "rise", 0, -kSteepest * length, kSteepest * length);
    if (course.Here().position.y + rise < -0.01f) piece["rise"].Fail("leads under the water");
    // Smoothstep bends most at its ends, where the vertical acceleration is 6 * rise * speed² /
    // length². Solving for 4 m/s² gives the speed: 6 m over 60 m allows 60 * sqrt(4 / 6 / 6) = 20
    // m/s. Level road skips this, as it would divide by zero.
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
    // Two opposite arcs over this length have a radius of 14 plus a quarter of the shift. Moving
    // 14 m over sqrt(14 * 56) = 28 m makes it 17.5.
    const float least = std::sqrt(std::abs(right) * 56);
    course.Shift(right, NumberIn(piece, "length", least * 1.5f, least, kLongest));
}

void Humps(const Json& piece, Course& course) {
    constexpr float kWavelength = 16;
    const float count = std::floor(NumberIn(piece["humps"], 1, 20));
    const float height = NumberIn(piece, "height", 0.7f, 0.2f, 1.2f);
    const Restyled restyled(course);
    // Cancels the height from the acceleration over a crest, which stays at about 4.9 m/s² or less
    // for low and high humps alike.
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

void AddPad(Course& course, const Vec3& kick) {
    course.scenery.emplace_back([=, spot = course.Here(), width = course.style.width](SceneObject& parent) {
        Hazards::ForcePad(parent, spot, width, kick);
    });
}

/// How far a truck flies from the lip of a ramp until it has come down by `fall`.
float Range(float speed, float fall) {
    // The ramp's height goes with the square of the share, so its slope at the lip is 2 * 1.8 / 18
    // = 0.2. At 10 m/s that gives 2 m/s upwards; with a gravity of 10, say, and a fall of 1.8 the
    // flight lasts (2 + sqrt(40)) / 10 = 0.83 s and covers 8.3 m.
    const float climb = speed * 2 * kRampHeight / kRampLength;
    return speed * (climb + std::sqrt(climb * climb + 2 * Physics::kGravity * fall)) / Physics::kGravity;
}

/// A checkpoint, and a straight that is long enough to reach the style's speed from a standing start there.
void RunUp(const Json& piece, Course& course) {
    Checkpoint(piece, course);
    // Speed squared over twice the acceleration: 12 m/s takes 144 / 4.8 = 30 m. The style must
    // hold the jump's speed by now.
    course.Advance(course.style.speed * course.style.speed / (2 * kAcceleration));
}

/// The gap, with what the piece puts into it, and room to land and to brake.
void Fly(const Json& piece, Course& course, float gap, float fall) {
    const Spot middle = course.Here().Moved(0, gap / 2);
    if (piece.Get("fire", false)) {
        course.scenery.emplace_back([middle](SceneObject& parent) { AddFireRing(parent, middle); });
    }
    if (const auto over = piece.Find("over")) {
        const Sight& sight = RowNamed(Sights(), *over);
        // The sight is turned across the road, so it is its width that must fit between the edges.
        if (sight.size.x > gap) over->Fail("does not fit into the gap");
        course.scenery.emplace_back([=](SceneObject& parent) { sight.Add(parent, middle.Moved(0, 0, 90), 0); });
    }
    course.deck = Course::Deck::Gap;
    course.Advance(std::max(gap, 0.1f), 0, [fall](float share) { return -fall * share; });
    course.deck = Course::Deck::Road;

    // Wide, and with rails, for whoever comes down askew or far too fast.
    const float speed = course.style.speed;
    // Fly does not put width and rails back; that is left to the Restyled in Jump and Spring.
    course.style.width = std::max(course.style.width + 2, 10.0f);
    // A jump at the right speed brings the rear axle down about 7 m in, so the rails begin 8 m
    // beyond that, clear of the touchdown.
    course.style.rails = false;
    course.Advance(kLandingMargin + 8);
    course.style.rails = true;
    // Braking from 13 to 7 m/s takes (169 - 49) / 6 = 20 m, to which the overrun adds 20.
    course.Advance(kOverrun + (speed * speed - kBendSpeed * kBendSpeed) / (2 * kBraking));
}

void Jump(const Json& piece, Course& course) {
    const float gap = NumberIn(piece["jump"], 0, 30);
    const float drop = NumberIn(piece, "drop", 0, 0, std::clamp(course.Here().position.y, 0.0f, 4.0f));
    // Goes up from 10 in steps of 0.25 to the first speed that carries the rear axle 7 m past the
    // gap. Range grows with speed, so the loop ends.
    float speed = 10;
    while (Range(speed, kRampHeight + drop) < gap + kLandingMargin) speed += 0.25f;

    const Restyled restyled(course);
    course.style.speed = speed;
    RunUp(piece, course);
    course.deck = Course::Deck::Ramp;
    course.Advance(kRampLength, 0, [](float share) { return kRampHeight * share * share; });
    Fly(piece, course, gap, kRampHeight + drop);
}

/// A pad that throws the truck over a gap, or onto a higher deck.
void Spring(const Json& piece, Course& course) {
    constexpr float kLift = 8.5f;     // m/s
    constexpr float kSetBack = 3.5f;  // Of the pad from the edge.
    constexpr float kLongestTruck = 9;
    const float gap = NumberIn(piece["spring"], 6, 24);
    const float rise = NumberIn(piece, "rise", 0, 0, 2);
    const float seconds = (kLift + std::sqrt(kLift * kLift - 2 * Physics::kGravity * rise)) / Physics::kGravity;

    const Restyled restyled(course);
    // Covers the set-back, the gap and a whole 9 m truck, with 2 m to spare, while the truck is in
    // the air. A gap of 10 with 1.7 s of flight gives 24.5 / 1.7 = 14.4 m/s.
    course.style.speed = (kSetBack + gap + kLongestTruck + 2) / seconds;
    RunUp(piece, course);
    course.deck = Course::Deck::Ramp;
    course.Advance(12);
    AddPad(course, kUp * kLift);
    course.Advance(kSetBack);
    Fly(piece, course, gap, -rise);
}

/// Rows of a prop that block half of the road, from the left and from the right by turns.
void Weave(const Json& piece, Course& course) {
    const int rows = static_cast<int>(NumberIn(piece["weave"], 1, 12));
    const float spacing = NumberIn(piece, "spacing", 32, 24, 60);
    const Obstacle& prop = piece.Find("of") ? RowNamed(Obstacles(), piece["of"]) : *FindRow(Obstacles(), "barrier");
    if (course.style.width < 11) piece["weave"].Fail("needs a road that is at least 11 m wide");
    const float half = course.style.width / 2;
    // Which side the lane takes at a row: right at odd rows, left at even ones. The rows before
    // the first and after the last give 0, so the lane starts and ends in the middle.
    const auto side = [rows](int row) { return row < 1 || row > rows ? 0.0f : row % 2 == 0 ? -1.0f : 1.0f; };

    const float pitch = prop.size.y + 0.1f;
    for (int row = 1; row <= rows; ++row) {
        for (int i = 0; i < static_cast<int>(std::round(half / pitch)); ++i) {
            // The row blocks the side that the lane avoids, from the road's edge inwards. With
            // half at 6 and a pitch of 3, two props stand 4.5 and 1.5 from the middle.
            const float right = -side(row) * (half - pitch * (static_cast<float>(i) + 0.5f));
            Stand(piece, course, prop, course.Here().Moved(right, spacing * static_cast<float>(row), 90));
        }
    }
    // Must come after the props, which are placed from the end of the course as it was. The lane
    // is fully across exactly at each row: after one spacing, row is 1 and share 0, which on a 12
    // m road is 3 m to the right.
    course.Swerve(spacing * static_cast<float>(rows + 1), [&](float metres) {
        const float row = std::floor(metres / spacing);
        const float share = glm::smoothstep(0.0f, 1.0f, metres / spacing - row);
        return half / 2 * Lerp(side(static_cast<int>(row)), side(static_cast<int>(row) + 1), share);
    });
}

/// Barrels set up like skittles, to be driven through.
void Skittles(const Json& piece, Course& course) {
    constexpr float kPitch = 1.3f;
    const int rows = static_cast<int>(NumberIn(piece["skittles"], 1, std::min(course.style.width / kPitch, 6.0f)));
    course.Advance(15);
    // Kept out of course.solids, or ReadPieces would fail the piece for blocking the way.
    course.scenery.emplace_back([rows, head = course.Here()](SceneObject& parent) {
        for (int row = 0; row < rows; ++row) {
            // Row 0 has one barrel and each next row one more: row 2 puts them at -1.3, 0 and 1.3,
            // so the point faces the truck.
            for (int i = -row; i <= row; i += 2) {
                Props::Barrel(parent, head.Moved(kPitch * static_cast<float>(i) / 2, kPitch * static_cast<float>(row)));
            }
        }
    });
    course.Advance(30);
}

/// Ribs over the stretch that has just been drawn.
void Tunnel(const Json& piece, Course& course) {
    constexpr std::size_t kStationsPerRib = 8;
    const auto& stations = course.Stations();
    // Counted in stations and not in metres. The upper limit keeps the subtraction below from
    // wrapping round.
    const auto length = static_cast<std::size_t>(NumberIn(piece["tunnel"], 8, static_cast<float>(stations.size())));
    for (std::size_t i = stations.size() - length; i < stations.size(); i += kStationsPerRib) {
        if (stations[i].deck == Course::Deck::Gap) continue;
        course.scenery.emplace_back([i, spot = stations[i].way, width = stations[i].style.width](SceneObject& parent) {
            // Numbers count from the start of the course: 24 of 100 stations give i of 76, 84 and
            // 92, and so numbers 9, 10 and 11, which keeps the colours in order.
            AddTunnelRib(parent, spot, width, static_cast<int>(i / kStationsPerRib));
        });
    }
}

void SetOutSight(const Json& piece, Course& course) {
    const Sight& sight = RowNamed(Sights(), piece["sight"]);
    const Spot spot = ReadSpot(piece["at"], course.Here());
    const auto variant = static_cast<int>(course.Stations().size() + course.solids.size());
    // Entered as a solid so that ReadPieces refuses a sight too close to the lane.
    course.solids.push_back({Footprint{spot, sight.size}.Grown(3, 3), piece});
    course.scenery.emplace_back([=](SceneObject& parent) { sight.Add(parent, spot, variant); });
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

/// With room to wait before it, and to stop for another behind it. `deck` is what lies within its reach.
void Cross(Course& course, AddHazard add, float reach, float period, float blockedSeconds,
           Course::Deck deck = Course::Deck::Road) {
    const Restyled restyled(course);
    course.style.speed = std::min(course.style.speed, 12.0f);
    course.style.rails = false;
    course.Advance(16);
    course.deck = deck;
    course.Advance(reach);
    course.AddCrossing(reach, period, blockedSeconds);
    course.scenery.emplace_back([=, spot = course.Here(), width = course.style.width](SceneObject& parent) {
        add(parent, spot, width, period);
    });
    course.Advance(reach);
    course.deck = Course::Deck::Road;
    course.Advance(16);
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

void Windmill(const Json& piece, Course& course) {
    const float period = NumberIn(piece["windmill"], 4, 12);
    Cross(course, Hazards::Windmill, 0.5f, period, Hazards::WindmillBlocks(period));
}

void Pistons(const Json& piece, Course& course) {
    const float period = NumberIn(piece["pistons"], 3.8f, 12);
    Cross(course, Hazards::Pistons, 0.6f, period, Hazards::FloorBlocks(period));
}

void Trapdoor(const Json& piece, Course& course) {
    const float period = NumberIn(piece["trapdoor"], 5.5f, 15);
    // The deck has a gap as long as the trapdoor, so BuildDecks lays no road there.
    Cross(course, Hazards::Trapdoor, Hazards::kTrapdoorLength / 2, period, Hazards::FloorBlocks(period),
          Course::Deck::Gap);
}

void Push(const Json& piece, Course& course) {
    const Vec3 kick =
        piece["push"].OneOf<Vec3>({{"ahead", kForward * 5.0f}, {"left", kRight * -3.5f}, {"right", kRight * 3.5f}});
    if (kick.x != 0 && course.style.width < 7) piece["push"].Fail("needs a road that is at least 7 m wide");
    course.Advance(14);
    AddPad(course, kick);
    course.Advance(kick.x == 0 ? 40 : 22);
}

}  // namespace

// The prop row is copied from the ground pieces, so that both lists read it alike.
const PieceKinds& StuntPieces() {
    static const PieceKinds kinds{
        {"straight", Straight, {"rise"}},
        {"turn", Turn, {"radius", "rise"}},
        {"shift", Shift, {"length"}},
        {"humps", Humps, {"height"}},
        {"checkpoint", Checkpoint, {}},
        {"jump", Jump, {"drop", "fire", "over"}},
        {"spring", Spring, {"rise", "fire", "over"}},
        {"weave", Weave, {"of", "spacing"}},
        {"skittles", Skittles, {}},
        {"tunnel", Tunnel, {}},
        {"sight", SetOutSight, {"at"}},
        {"windmill", Windmill, {}},
        {"pistons", Pistons, {}},
        {"trapdoor", Trapdoor, {}},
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
        // Stations fewer than 60 apart are skipped, since neighbours on the same stretch lie close
        // together without crossing.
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
