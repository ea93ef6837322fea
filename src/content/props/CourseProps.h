#pragma once

#include "content/props/MeshBuilder.h"
#include "content/props/Spot.h"

/// What levels set out. Each function adds a child to `parent`, placed in the parent's space, and answers it; a prop's
/// one collider is on that object. Long props lie along their spot's +Z, about its position.
namespace Vrell::Content::Props {

constexpr float kBarrierLength = 2.4f;
constexpr float kConcreteBlockLength = 3;
constexpr float kFenceLength = 4;
inline const Engine::Vec3 kCarSize{1.85f, 1.45f, 4.4f};
inline const Engine::Vec3 kContainerSize{2.44f, 2.6f, 12.2f};
inline const Engine::Vec3 kShortContainerSize{2.44f, 2.6f, 6.1f};
constexpr Engine::Color kLineWhite = Engine::Color::Hex(0xEDEDE6);
constexpr Engine::Color kLineYellow = Engine::Color::Hex(0xF2BE2C);

// Light enough to be knocked over.
Engine::SceneObject& Cone(Engine::SceneObject& parent, const Spot& spot);
Engine::SceneObject& Barrel(Engine::SceneObject& parent, const Spot& spot);

// Fixed. Any `variant` will do; it chooses the colour and the like.
Engine::SceneObject& Barrier(Engine::SceneObject& parent, const Spot& spot, int variant = 0);  ///< Red or white.
Engine::SceneObject& ConcreteBlock(Engine::SceneObject& parent, const Spot& spot);
Engine::SceneObject& Bollard(Engine::SceneObject& parent, const Spot& spot);
Engine::SceneObject& TyreStack(Engine::SceneObject& parent, const Spot& spot);
Engine::SceneObject& Fence(Engine::SceneObject& parent, const Spot& spot);
Engine::SceneObject& ParkedCar(Engine::SceneObject& parent, const Spot& spot, int variant = 0);
Engine::SceneObject& Container(Engine::SceneObject& parent, const Spot& spot, int variant = 0);
Engine::SceneObject& ShortContainer(Engine::SceneObject& parent, const Spot& spot, int variant = 0);

// To drive through along +Z, with `width` clear between two posts, each of which has a collider on the object.
Engine::SceneObject& Gate(Engine::SceneObject& parent, const Spot& spot, float width);
/// With a chequered banner overhead.
Engine::SceneObject& Arch(Engine::SceneObject& parent, const Spot& spot, float width);

// Paint on level ground.
/// Open at its -Z end; `size` is its width and length.
Engine::SceneObject& BayMarking(Engine::SceneObject& parent, const Spot& spot, const Engine::Vec2& size,
                                const Engine::Color& color = kLineYellow);
Engine::SceneObject& Arrow(Engine::SceneObject& parent, const Spot& spot, const Engine::Color& color = kLineWhite);
Engine::SceneObject& PaintedLine(Engine::SceneObject& parent, const Points& line,
                                 const Engine::Color& color = kLineWhite);

/// A wedge that rises from the spot along +Z; `size` is its width, its height at the far end and its length.
Engine::SceneObject& Ramp(Engine::SceneObject& parent, const Spot& spot, const Engine::Vec3& size);

struct RaisedRoadStyle {
    float width = 10;
    bool rails = false;     ///< Solid ones, outside the width.
    float flare = 0;        ///< How much wider each side is at the start, from where it narrows like a funnel.
    float footHeight = -5;  ///< Where its supports end.
    Engine::Color trim = Engine::Color::Hex(0xE2483D);
    std::function<bool(const Engine::Vec3&)> isBridging;  ///< Where no support may stand. Optional.
};
/// A deck on supports, whose surface runs through the points: a few metres apart where it bends or climbs.
Engine::SceneObject& RaisedRoad(Engine::SceneObject& parent, const Points& centreLine,
                                const RaisedRoadStyle& style = {});

}  // namespace Vrell::Content::Props
