#pragma once

#include <array>
#include <vector>

#include "engine/core/Maths.h"

namespace Vrell::Content {

/// The corners of a flat shape, in order round it either way. It may be concave but must not cross itself.
using Outline = std::vector<Engine::Vec2>;

/// Points along a circle, from one angle to the other inclusive. Angles run from +X towards +Y.
Outline Arc(const Engine::Vec2& centre, float radius, float fromDegrees, float toDegrees, int segments);
Outline Circle(float radius, int sides);
/// About the origin.
Outline RoundedRectangle(const Engine::Vec2& size, float radius, int segments = 3);

/// The shape with every corner rounded off, starting `reach` before it or halfway along the side if that is less.
Outline Rounded(const Outline& outline, float reach, int segments = 3);
/// The shape with every side moved inwards. Keep `distance` small beside its finest detail.
Outline Inset(const Outline& outline, float distance);

/// Positive when the corners run from +X towards +Y.
float SignedArea(const Outline& outline);
/// Triangles that cover the shape and run the same way round as it does.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace Vrell::Content
