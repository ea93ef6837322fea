#pragma once

#include <array>

#include "content/trucks/VehicleModel.h"

namespace Vrell::Content {

/// Of every trailer's floor.
constexpr float kDeckHeight = 1.44f;

struct TrailerDesign {
    enum class Kind { Box, Flatbed, Tanker, Container };

    Kind kind = Kind::Box;
    float length = 11;  ///< Metres, from 8 to 13.6.
    int axles = 2;
    Engine::Color paint = Engine::Color::Hex(0x1F6FC4);  ///< Of the stripes, the frame or the container.
    bool loaded = true;  ///< Whether a flatbed carries timber and a container trailer its container.
};

/// The parts and measures of a semi-trailer, standing level. Its root is below the middle of its length.
struct TrailerModel : VehicleModel {
    Engine::Vec3 kingpin;
    /// The lower halves of the landing legs, down on the ground. Raise them by `legTravel` for the road.
    Engine::Ref<Engine::Transform> legs;
    float legTravel = 0;
    std::array<Engine::Vec3, 2> feet;  ///< Where the legs meet the ground, left and right.
    ModelBox deck;                     ///< The surface that a load stands on; it has no height.
};

/// Adds the looks of a trailer below `root`. It has no physics and no behaviour.
TrailerModel BuildTrailer(Engine::SceneObject& root, const TrailerDesign& design);

}  // namespace Vrell::Content
