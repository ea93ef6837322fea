/*
 * Pictures the environments from a camera of its own and prints the drawing cost of each picture.
 * Visit enters the scene, owns that camera for the length of a leg and offers ways to aim it.
 * DriveRound uses it to follow a road map past its yards, with an overhead, a night and a minimap
 * picture at the end. The parking and stunt legs have no route, so they set out props and then
 * shoot from fixed spots.
 */
#include <fmt/format.h>

#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "game/utility/Layers.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Engine;
using namespace Vrell::Content;

namespace Playtest {
namespace {

/// Enters an environment and takes pictures of it, saying what each cost to draw.
class Visit {
public:
    // The camera is made after the scene is entered, so that it belongs to the new scene and not
    // to the one being left.
    Visit(Tour& game, std::string_view scene, std::string_view label) : tour(game), prefix(label) {
        tour.Enter(scene);
        camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->layers = Vrell::Layers::kMainView;
    }

    void Shoot(std::string_view name, const Vec3& eye, const Vec3& target) {
        // The direction comes from target minus eye, so the two points must differ.
        camera->GetTransform().SetPositionAndRotation(eye, LookRotation(target - eye));
        tour.Shoot(fmt::format("place-{}-{}", prefix, name));
        // Read straight after the picture, so the numbers belong to the frame just drawn.
        fmt::print("    {} draws, {} triangles\n", Renderer::Statistics().draws, Renderer::Statistics().triangles);
    }

    /// From where the chase camera would be.
    void Shoot(std::string_view name, const Spot& truck) {
        // The points are local to the spot: the eye is 5.5 up and 12 behind, looking at a point 3
        // up and 12 ahead. An unturned spot at the origin gives {0, 5.5, -12} and {0, 3, 12}.
        Shoot(name, truck.ToWorld({0, 5.5f, -12}), truck.ToWorld({0, 3, 12}));
    }

    // Leaves the camera orthographic and on the minimap layers, so call it after the normal
    // pictures of a visit.
    void ShootMinimap() {
        camera->layers = Vrell::Layers::kMinimapView;
        camera->orthographic = true;
        camera->orthographicSize = 500;
        // The slight offset in z keeps the view from pointing exactly straight down, where the
        // look direction would be parallel to the up axis and the turn of the picture undefined.
        Shoot("minimap", {0, 200, -0.1f}, {});
    }

private:
    Tour& tour;
    std::string prefix;
    Ref<Camera> camera;
};

void DriveRound(Tour& tour, std::string_view scene, std::string_view label) {
    constexpr int kStops = 9;
    Visit visit(tour, scene, label);
    const RoadMap& map = *Environments::MapOf(scene);
    std::vector<std::string> places;
    for (const Yard& yard : map.Yards()) places.push_back(yard.name);
    // Closes the round by returning to the first yard. The map must have at least one yard, since
    // front() on an empty list is undefined.
    places.push_back(places.front());
    const Points route = map.Route(places);
    for (int stop = 0; stop < kStops; ++stop) {
        // Spaces the stops evenly, starting 150 along the route. A route 1800 long is pictured at
        // 150, 350, 550 and so on up to 1750.
        visit.Shoot(fmt::format("road-{}", stop),
                    SpotAlong(route, 150 + LengthOf(route) * static_cast<float>(stop) / kStops));
    }
    for (std::size_t i = 0; i < map.Yards().size(); ++i)
        visit.Shoot(fmt::format("yard-{}", i), map.Yards()[i].Gate().Moved(0, -8));
    visit.Shoot("above", {-250, 170, -480}, {-40, 0, -80});
    // Changes the lighting of the running scene and is not undone, so the daylight pictures have
    // to come first.
    SceneLighting::Current().sky = SkyMaterial::Night();
    visit.Shoot("night", SpotAlong(route, 90));
    visit.ShootMinimap();
}

void SetOutProps(SceneObject& course) {
    float x = -15;
    for (const auto add :
         {Props::Cone, Props::Barrel, Props::Bollard, Props::TyreStack, Props::ConcreteBlock, Props::Fence}) {
        // Sets out two of each kind, 4 apart in z. The six kinds stand 2 apart in x, from -15 to
        // -5.
        for (const float z : {0.0f, 4.0f}) add(course, {{x, 0, z}});
        x += 2;
    }
    // Each barrier is moved on by one barrier length, so the four form an unbroken row.
    for (int i = 0; i < 4; ++i)
        Props::Barrier(course, Spot{{-17, 0, 0}}.Moved(0, Props::kBarrierLength * static_cast<float>(i)), i);
    Props::ParkedCar(course, {{7, 0, 2}, 150});
    Props::Container(course, {{13, 0, 12}, 20}, 1);
    Props::Gate(course, {{1, 0, 4}}, 5);
    Props::Arrow(course, {{1, 0, 0}});
    Props::BayMarking(course, {{1, 0, 14}}, {4, 10});
    Props::Arch(course, {{1, 0, 26}}, 10);
    Props::Ramp(course, {{-9, 0, 12}}, {6, 2, 10});
}

const TourLeg kCity("place-city", [](Tour& tour) { DriveRound(tour, Environments::kCity, "city"); });
const TourLeg kPort("place-port", [](Tour& tour) { DriveRound(tour, Environments::kPort, "port"); });
const TourLeg kDesert("place-desert", [](Tour& tour) { DriveRound(tour, Environments::kDesert, "desert"); });
const TourLeg kForest("place-forest", [](Tour& tour) { DriveRound(tour, Environments::kForest, "forest"); });
const TourLeg kSnow("place-snow", [](Tour& tour) { DriveRound(tour, Environments::kSnow, "snow"); });

const TourLeg kParking("place-parking", [](Tour& tour) {
    Visit visit(tour, Environments::kParkingYard, "parking");
    SetOutProps(SceneObject::Create("Course"));
    visit.Shoot("props", {{-3, 0, -3}});
    visit.Shoot("corner", {{60, 0, 60}, 50});
    visit.Shoot("side", {{-70, 0, -20}, 250});
});

const TourLeg kStunts("place-stunts", [](Tour& tour) {
    Visit visit(tour, Environments::kStuntArena, "stunts");
    SceneObject& course = SceneObject::Create("Course");
    // The line turns a right angle at {0, 0, 60}. It is rounded first and resampled afterwards, so
    // that the new points follow the curve and not the sharp corner.
    const Points bend = Resampled(Filleted({{0, 0, -30}, {0, 0, 60}, {90, 0, 60}}, 30), 3);
    Props::RaisedRoad(course, bend);
    Props::RaisedRoad(course, {{-60, 1, 50}, {-20, 5, 110}}, {.rails = true});
    Props::Ramp(course, {{0, 0, 15}}, {6, 1.5f, 10});
    visit.Shoot("course", {});
    visit.Shoot("shore", {{60, 3, 200}, 20});
    visit.Shoot("east", {{100, 3, 0}, 110});
});

}  // namespace
}  // namespace Playtest
