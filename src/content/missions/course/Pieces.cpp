/*
 * Turns a level's list of pieces into a course, and holds the readers for level ground. ReadPieces
 * finds the reader for each piece, updates the running style, and lets the reader move the end of
 * the course on or add rooms, solids and scenery there. Style carries over from piece to piece, so
 * their order matters. Solids are checked against the lane only after the last piece, because a
 * later one may still drive through an earlier prop.
 */
#include "content/missions/course/Pieces.h"

#include "content/props/CourseProps.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kLongest = 400;

bool IsStyleKey(std::string_view key) {
    return key == "width" || key == "speed" || key == "walls" || key == "rails";
}

// A key that the piece leaves out keeps its value from the pieces before. Levels give speeds in
// km/h: 36 becomes 10 m/s.
void ReadStyle(const Json& piece, Course::Style& style) {
    style.width = NumberIn(piece, "width", style.width, 3.6f, 40);
    if (const auto speed = piece.Find("speed")) style.speed = NumberIn(*speed, 3, 120) / kKmhPerMetrePerSecond;
    if (const auto walls = piece.Find("walls")) {
        style.walls = walls->As<std::string>() == "none" ? nullptr : &RowNamed(Obstacles(), *walls);
    }
    style.rails = piece.Get("rails", style.rails);
}

void Straight(const Json& piece, Course& course) {
    course.Advance(NumberIn(piece["straight"], 1, kLongest));
}

void Turn(const Json& piece, Course& course) {
    const float least = course.LeastRadius();
    course.Turn(NumberIn(piece["turn"], -360, 360), NumberIn(piece, "radius", least + 3, least, kLongest));
}

/// The length that it takes to move sideways by turns of that radius.
float ShiftLength(float right, float radius) {
    // Two equal arcs that bend opposite ways, with d sideways and radius r, cover a length of
    // sqrt(d(4r - d)). For 4 m at radius 5 that is sqrt(4 * 16) = 8. The shift must stay under
    // four radii, or the root has no value.
    return std::sqrt(std::abs(right) * (4 * radius - std::abs(right)));
}

void Shift(const Json& piece, Course& course) {
    const float right = NumberIn(piece["shift"], -16, 16);
    const float least = ShiftLength(right, course.LeastRadius());
    course.Shift(right, NumberIn(piece, "length", least * 1.2f, least, kLongest));
}

/// A wide room, which rows of props block from the left and from the right by turns.
void Slalom(const Json& piece, Course& course) {
    constexpr float kRowEnd = 0.5f;  // The rows reach this far past the middle.
    const int rows = static_cast<int>(NumberIn(piece["slalom"], 1, 12));
    const Obstacle& prop = piece.Find("of") ? RowNamed(Obstacles(), piece["of"]) : *FindRow(Obstacles(), "cone");
    const bool towing = course.GetRig().trailer.has_value();
    // How far the lane's middle swings out, so that its near edge just meets the end of a row: a 4
    // m lane gives 0.5 + 2 = 2.5. A trailer gets 1 m more.
    const float swing = kRowEnd + course.style.width / 2 + (towing ? 1.0f : 0.0f);
    // Between two rows the lane crosses from one side to the other, which is twice the swing.
    const float least = ShiftLength(2 * swing, course.LeastRadius());
    const float spacing = NumberIn(piece, "spacing", least * 1.3f, least, 60);
    const float halfWidth = swing + course.style.width / 2 + 1;
    const float length = spacing * static_cast<float>(rows + 1);
    // Kept from before the lane moves, since the room and its rows are placed from here.
    const Spot start = course.Here();
    course.rooms.push_back({{start.Moved(0, length / 2), {2 * halfWidth, length - spacing / 2}}, course.style.walls});

    float side = piece.Get("left", false) ? -1 : 1;
    for (int row = 1; row <= rows; ++row, side = -side) {
        course.Shift(side * swing * (row == 1 ? 1.0f : 2.0f), spacing);
        const float pitch = std::min(prop.spacing, prop.size.y + 0.7f);
        // Fills from the row's end out to the room's edge. With cones and that 4 m lane, halfWidth
        // is 5.5 and pitch 1.2, which makes 4 + 1 = 5 cones, the outermost 4.55 from the middle.
        const int count = static_cast<int>((halfWidth + kRowEnd - prop.size.y) / pitch) + 1;
        for (int i = 0; i < count; ++i) {
            const float right = side * (kRowEnd - prop.size.y / 2 - pitch * static_cast<float>(i));
            Stand(piece, course, prop, start.Moved(right, spacing * static_cast<float>(row), 90));
        }
    }
    // The loop has flipped side once more, so this leads back to the middle line.
    course.Shift(side * swing, spacing);
}

/// A squeeze between two posts, with room before and behind it to straighten up.
void Gate(const Json& piece, Course& course) {
    constexpr float kPost = 0.5f;
    const float opening = NumberIn(piece["gate"], 3.6f, course.style.width);
    const auto& trailer = course.GetRig().trailer;
    course.Advance(trailer ? trailer->length + 12 : 10);
    const Spot spot = course.Here();
    course.scenery.emplace_back([=](SceneObject& parent) { Props::Gate(parent, spot, opening); });
    for (const float side : {-1.0f, 1.0f}) {
        // Each centre lies half a post beyond the opening: for 4 m at 2.25 on either side, which
        // leaves the inner faces 4 m apart.
        course.solids.push_back({{spot.Moved(side * (opening + kPost) / 2, 0), Vec2(kPost)}, piece});
    }
    course.Advance((course.IsReversing() ? 9 : 4) + (trailer ? trailer->length : 0));
}

void SetOut(const Json& piece, Course& course) {
    const Obstacle& prop = RowNamed(Obstacles(), piece["prop"]);
    const Spot first = ReadSpot(piece["at"], course.Here());
    const Vec2 step = piece.Get("step", Vec2(0, prop.spacing));
    const int count = static_cast<int>(NumberIn(piece, "count", 1, 1, 40));
    for (int i = 0; i < count; ++i) {
        // Steps follow the course's heading, not the turn of the prop itself.
        const Vec3 offset = course.Here().Rotation() * Vec3(step.x, 0, step.y) * static_cast<float>(i);
        Stand(piece, course, prop, {first.position + offset, first.yaw});
    }
}

void Room(const Json& piece, Course& course) {
    const auto size = piece["room"].As<Vec2>();
    if (size.x < 1 || size.y < 1 || size.x > kLongest || size.y > kLongest) piece["room"].Fail("is no size of a room");
    // Without a place of its own the room begins at the course's end and reaches ahead of it.
    const Spot centre = piece.Find("at") ? ReadSpot(piece["at"], course.Here()) : course.Here().Moved(0, size.y / 2);
    course.rooms.push_back({{centre, size}, course.style.walls});
}

void Gear(const Json& piece, Course& course) {
    const bool reverse = piece["gear"].OneOf<bool>({{"reverse", true}, {"forward", false}});
    if (reverse == course.IsReversing()) piece["gear"].Fail("the truck is in that gear already");
    course.ChangeGear();
}

void Bay(const Json& piece, Course& course) {
    using enum Course::Finish::Kind;
    AddBay(course, piece["bay"].OneOf<Course::Finish::Kind>({{"instant", Instant}, {"precise", Precise}}));
}

}  // namespace

const PieceKinds& GroundPieces() {
    static const PieceKinds kinds{
        {"straight", Straight, {}},
        {"turn", Turn, {"radius"}},
        {"shift", Shift, {"length"}},
        {"slalom", Slalom, {"of", "spacing", "left"}},
        {"gate", Gate, {}},
        {"prop", SetOut, {"at", "count", "step"}},
        {"room", Room, {"at"}},
        {"gear", Gear, {}},
        {"bay", Bay, {}},
    };
    return kinds;
}

void ReadPieces(const Json& pieces, const PieceKinds& kinds, Course& course, const Footprint& bounds) {
    for (const Json& piece : pieces.Items()) {
        const auto& kind = KindOf(piece, kinds, IsStyleKey);
        // Props alone may follow the bay, as they leave the lane as it is.
        if (course.finish && kind.name != "prop") piece.Fail("the course has ended before this");
        // A count and not an iterator, which might not survive the stations that the reader adds.
        const auto known = static_cast<std::ptrdiff_t>(course.Stations().size());
        ReadStyle(piece, course.style);
        kind.read(piece, course);

        const auto strays = [&](const Course::Station& station) { return bounds.Outside(station.way.position) > 0; };
        if (std::any_of(course.Stations().begin() + known, course.Stations().end(), strays)) {
            piece.Fail("leaves the ground that there is for the course");
        }
    }
    const auto isSwept = [&](const Footprint& ground) { return course.Sweeps(ground); };
    if (std::ranges::any_of(course.avoided, isSwept)) pieces.Fail("runs into something that stands there");
    for (const Course::Solid& solid : course.solids) {
        if (course.Sweeps(solid.ground.Grown(Course::kLeeway, Course::kLeeway))) solid.piece.Fail("blocks the way");
    }
}

void Stand(const Json& piece, Course& course, const Obstacle& prop, const Spot& spot) {
    // The count of solids so far gives successive props different numbers, and the same level the
    // same ones each time.
    const auto variant = static_cast<int>(course.solids.size());
    course.solids.push_back({{spot, prop.size}, piece});
    course.scenery.emplace_back([add = prop.add, spot, variant](SceneObject& parent) { add(parent, spot, variant); });
}

void AddBay(Course& course, Course::Finish::Kind kind) {
    const auto& trailer = course.GetRig().trailer;
    // The run into the bay comes first, since the finish ends the lane: ReadPieces refuses all but
    // props after it.
    course.Advance(trailer ? trailer->length + 6 : 10);
    course.finish = {kind, course.GetRig(), course.IsReversing()};
}

Spot ReadSpot(const Json& numbers, const Spot& origin) {
    const auto values = numbers.As<std::vector<float>>();
    if (values.size() != 2 && values.size() != 3) numbers.Fail("expected [right, ahead] or [right, ahead, turn]");
    return origin.Moved(values[0], values[1], values.size() == 3 ? values[2] : 0);
}

}  // namespace Vrell::Content
