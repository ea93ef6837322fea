#include "content/missions/LevelPlan.h"

using namespace Engine;

namespace Vrell::Content {

Route LevelPlan::Drive(const Course& course) {
    rig = course.GetRig();
    for (const Course::Scenery& build : course.scenery) {
        Add(Phase::Setting, [build](Mission& mission) { build(mission.scenery); });
    }
    Route& route = routes.emplace_back(course.GetRoute());
    if (course.finish) route.rest = course.finish->rig.Origin();
    return route;
}

std::vector<Vec3> LevelPlan::Line() const {
    std::vector<Vec3> line;
    for (const Route& route : routes) std::ranges::copy(route.Line(), std::back_inserter(line));
    return line;
}

}  // namespace Vrell::Content
