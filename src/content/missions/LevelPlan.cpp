/*
 * Moves a plan forward while its level is read, and keeps the ways and the solid things on the
 * ground apart. A clash is found whichever comes first: `Drive` tests a new course against the
 * ground already taken, and `Take` tests new ground against what the rig has already swept.
 */
#include "content/missions/LevelPlan.h"

using namespace Engine;

namespace Vrell::Content {

Route LevelPlan::Drive(const Course& course) {
    for (const Course::Solid& solid : taken) {
        if (course.Sweeps(solid.ground)) solid.piece.Fail("is in the way of the truck");
    }
    for (const Course::Station& station : course.Stations())
        std::ranges::copy(station.swept, std::back_inserter(swept));
    rig = course.GetRig();
    for (const Course::Scenery& build : course.scenery) {
        // The Setting phase builds before the truck appears, so scenery of a late course stands
        // there from the start.
        Add(Phase::Setting, [build](Mission& mission) { build(mission.scenery); });
    }
    Route& route = routes.emplace_back(course.GetRoute());
    if (course.finish) route.rest = course.finish->rig.Origin();
    // Refers into `routes`, which may move when the next course is added, so callers that keep the
    // route must copy it.
    return route;
}

void LevelPlan::Take(const Course::Solid& solid) {
    const auto clashes = [&](const Footprint& ground) { return ground.Overlaps(solid.ground); };
    if (std::ranges::any_of(swept, clashes)) solid.piece.Fail("is in the way of the truck");
    if (std::ranges::any_of(taken, clashes, &Course::Solid::ground))
        solid.piece.Fail("needs ground that an earlier step has taken");
    if (yard && Footprint{yard->centre, yard->size}.Outside(solid.ground) > 0)
        solid.piece.Fail("reaches out of the yard");
    taken.push_back(solid);
}

std::vector<Vec3> LevelPlan::Line() const {
    std::vector<Vec3> line;
    for (const Route& route : routes) std::ranges::copy(route.Line(), std::back_inserter(line));
    return line;
}

}  // namespace Vrell::Content
