#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UiMesh.h"

namespace Vrell::UI {

enum class GradientType {
    None,
    Vertical,    ///< From the main colour at the top to the second at the bottom.
    Horizontal,  ///< From the main colour on the left to the second on the right.
    Radial,      ///< From the main colour in the middle outwards.
    Gradient     ///< A `ColorGradient` along an angle.
};

/// The radius at which a radial fill of size 1 reaches its second colour.
enum class RadialMode {
    CircleCover,  ///< Half the longer side.
    CircleFit,    ///< Half the shorter side.
    Ellipse
};

/// Colours over 0..1. Keys are in rising order; without any, the colour is white and opaque.
struct ColorGradient {
    template <class T>
    struct Key {
        float at;
        T value;
    };
    std::vector<Key<Engine::Color>> colorKeys;  ///< Their alpha takes no part.
    std::vector<Key<float>> alphaKeys;

    Engine::Color Evaluate(float at) const;
};

/// How the vertices of a shape are coloured.
struct Paint {
    Engine::Color base;  ///< Multiplies all the others.
    Engine::Color main;
    Engine::Color second;
    GradientType type;
    int quality;
    RadialMode radialMode;
    float radialSize;
    std::optional<ColorGradient> gradient;
    float angle;
};

/// The number of cells along each side of a grid, kept within 2..20.
int LimitGradientQuality(int quality);

/// Covers `shape` and a margin around it with copies of `style`: one quad where the colour is linear, else a grid.
/// Each vertex gets its position, its colour and, in uv0, its place across the whole and the size of the shape.
void BuildGradientMesh(Engine::UiMesh& mesh, const Engine::UiVertex& style, const Engine::Rect& shape, float margin,
                       const Paint& paint);

}  // namespace Vrell::UI
