#pragma once

#include <array>

#include "content/props/MeshBuilder.h"
#include "content/trucks/VehicleModel.h"
#include "content/trucks/parts/VehicleColors.h"

namespace Vrell::Content {

enum class Lamp { Head, Marker, Tail, Brake, Reverse, Indicator };

/// A vehicle's body while it is being modelled: one mesh, and beside it the lit looks of its lamps.
class Bodywork {
public:
    MeshBuilder mesh;

    // Each chooses a material for what is added next.
    MeshBuilder& Matte(const Engine::Color& color);
    MeshBuilder& Gloss(const Engine::Color& color);
    MeshBuilder& Metal(const Engine::Color& color = VehicleColors::kChrome);

    /// A lens on the right and its twin on the left, facing +Z turned by `yaw`. `depth` is how far it reaches back.
    void LampPair(Lamp lamp, const Outline& lens, const Engine::Vec3& position, float yaw = 0, float depth = 0.05f);
    /// Indicator, tail, brake and reversing lamps in a row that faces backwards, about a point on the right.
    void TailLamps(const Engine::Vec3& centre);
    /// A curved guard over a wheel on the right, between two angles that count from the front over the top.
    void Mudguard(const Engine::Vec3& hub, float radius, float width, float fromDegrees, float toDegrees,
                  float thickness = 0.04f);

    /// Gives the model its body and its lamps.
    void Finish(Engine::SceneObject& root, VehicleModel& model) const;

private:
    enum Circuit { kHead, kTail, kBrake, kReverse, kLeftTurn, kRightTurn, kCircuitCount };
    static Circuit CircuitOf(Lamp lamp, bool left);

    std::array<MeshBuilder, kCircuitCount> lit;
};

/// A rectangle by two opposite corners.
Outline Rectangle(const Engine::Vec2& corner, const Engine::Vec2& opposite);

}  // namespace Vrell::Content
