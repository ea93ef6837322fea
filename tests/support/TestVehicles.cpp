/*
 * Builds lorries, trailers and simple scenery from box colliders, wheel colliders and rigid bodies
 * for tests to drive and collide with. Truck and BoxTrailer return templates whose callbacks
 * assemble the parts through the shared helpers, and the Spawn functions turn those templates into
 * objects at a position and heading. Scenery is created directly: a zone and a crate both start as
 * a block and then change it.
 */
#include "tests/support/TestVehicles.h"

#include "engine/vehicle/PlayerVehicles.h"

using namespace Engine;

namespace TestVehicles {
namespace {

constexpr float kWheelRadius = 0.52f;

void AddBox(SceneObject& object, const Vec3& center, const Vec3& size) {
    auto& box = object.AddComponent<BoxCollider>();
    box.center = center;
    box.size = size;
}

// Adds a left and a right wheel, 2.1 m apart, at distance z along the vehicle. The hub sits one
// wheel radius up, so the tyre's lowest point is at the vehicle's own y = 0.
void AddAxle(SceneObject& vehicle, float z, bool steered, bool driven) {
    for (const float x : {-1.05f, 1.05f}) {
        SceneObject& hub = vehicle.AddChild("Hub", {x, kWheelRadius, z});
        auto& wheel = hub.AddComponent<WheelCollider>();
        wheel.radius = kWheelRadius;
        wheel.steered = steered;
        wheel.driven = driven;
        wheel.hub = hub.GetTransform();
        wheel.tyre = hub.AddChild("Tyre").GetTransform();
    }
}

void AddBody(SceneObject& object, float mass, const Vec3& centerOfMass) {
    auto& body = object.AddComponent<RigidBody>();
    body.mass = mass;
    body.centerOfMass = centerOfMass;
}

}  // namespace

Template Truck(Chassis chassis) {
    return Template::Of<CarController>("Test truck", [chassis](CarController& car) {
        SceneObject& truck = car.Owner();
        truck.tag = "Player";
        AddBody(truck, 7000, {0, 0.9f, 0.2f});
        // The cab spans z 1.1 to 3.1 and the chassis below spans -3.1 to 1.1, so the two boxes
        // meet without overlapping.
        AddBox(truck, {0, 1.85f, 2.1f}, {2.4f, 2.9f, 2});
        AddBox(truck.AddChild("Chassis"), {0, 0.75f, -1}, {2.4f, 0.6f, 4.2f});
        const bool rearSteered = chassis == Chassis::RearSteered;
        AddAxle(truck, 2, !rearSteered, rearSteered);
        if (chassis == Chassis::ThreeAxles) {
            // The pair is centred on z = -2, where the single rear axle of the other layouts
            // stands.
            AddAxle(truck, -1.35f, false, true);
            AddAxle(truck, -2.65f, false, true);
        } else {
            AddAxle(truck, -2, rearSteered, !rearSteered);
        }
    });
}

Template BoxTrailer() {
    return Template::Of<Trailer>("Test trailer", [](Trailer& trailer) {
        SceneObject& object = trailer.Owner();
        trailer.legFoot.z = 1.5f;
        AddBody(object, 9000, {0, 1.4f, -0.8f});
        AddBox(object, {0, 2.6f, 0}, {2.4f, 2.6f, 11});
        AddAxle(object, -3.35f, false, false);
        AddAxle(object, -4.65f, false, false);
    });
}

CarController& SpawnTruck(const Vec3& position, float yaw, Chassis chassis) {
    return PlayerVehicles::Spawn(Truck(chassis), position, Euler(0, yaw, 0));
}

Trailer& SpawnTrailer(const Vec3& position, float yaw) {
    return BoxTrailer().Instantiate(position, Euler(0, yaw, 0)).Require<Trailer>();
}

BoxCollider& AddBlock(const Vec3& center, const Vec3& size, const Quat& rotation) {
    SceneObject& object = SceneObject::Create("Block");
    object.GetTransform().SetPositionAndRotation(center, rotation);
    return object.AddComponent<BoxCollider>([&](BoxCollider& box) { box.size = size; });
}

BoxCollider& AddZone(const Vec3& center, const Vec3& size) {
    BoxCollider& zone = AddBlock(center, size);
    zone.Owner().name = "Zone";
    zone.isTrigger = true;
    return zone;
}

RigidBody& AddCrate(const Vec3& center, const Vec3& size, float mass) {
    SceneObject& object = AddBlock(center, size).Owner();
    object.name = "Crate";
    return object.AddComponent<RigidBody>([&](RigidBody& body) { body.mass = mass; });
}

// Lays 41 x 41 vertices, row by row, for 40 x 40 tiles of two triangles each. Height is z times
// the slope: at 0.1, the far edge at z = 2000 is 200 m up.
MeshCollider& AddGround(float slope) {
    constexpr int kTiles = 40;
    constexpr float kTileSize = 100;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= kTiles; ++row) {
        for (int column = 0; column <= kTiles; ++column) {
            const Vec2 place = (Vec2{column, row} - kTiles / 2.0f) * kTileSize;
            vertices.emplace_back(place.x, place.y * slope, place.y);
            // Vertices on the last row and column close the tiles before them but start none of
            // their own.
            if (row == kTiles || column == kTiles) continue;
            const auto near = static_cast<std::uint32_t>(row * (kTiles + 1) + column);
            const std::uint32_t far = near + kTiles + 1;
            // Both triangles wind so that their normals point up. The first tile gives 0, 41, 1
            // and 1, 41, 42.
            indices.insert(indices.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    }
    auto& ground = SceneObject::Create("Ground").AddComponent<MeshCollider>();
    ground.SetMesh(std::move(vertices), std::move(indices));
    return ground;
}

}  // namespace TestVehicles
