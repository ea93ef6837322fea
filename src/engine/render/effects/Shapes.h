#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// An unlit, translucent figure in its object's space.
class Shape : public Drawable {
public:
    Color color;
};

/// A filled box about the object's origin.
class BoxShape : public Shape {
public:
    Vec3 size{1};

    void Submit(DrawList& list) override;
};

/// An open stroke that faces the camera. A stretch that it covers twice is drawn once.
class PolylineShape : public Shape {
public:
    std::vector<Vec3> points;
    float thickness = 0.1f;  ///< Metres.

    void Submit(DrawList& list) override;
};

}  // namespace Engine
