#pragma once

#include <vector>

#include "content/trucks/TruckDesign.h"
#include "content/trucks/parts/Hull.h"

namespace Vrell::Content {

/// The proportions that a family of trucks shares. Heights are above the ground.
struct FamilyShape {
    float wheelRadius;
    float overhang;   ///< From the front axle to the grille.
    float bonnet;     ///< From the grille to the cab; 0 where the cab is over the engine.
    float cabLength;  ///< Without a sleeper.
    float halfWidth;
    float floor;
    float belt;  ///< Where the windows begin.
    float windowTop;
    float roofRadius;
    float rake;  ///< How far the windscreen leans back.
    float corner;
    float bow;
};

/// Where the main parts of one truck are, worked out from its design.
struct TruckLayout : FamilyShape {
    explicit TruckLayout(const TruckDesign& design);

    float frontAxle;
    std::vector<float> rearAxles;  ///< From the front.
    float nose;
    float tail;
    float fifthWheel;
    float cabFront;
    float cabBack;
    float doorBack;
    float lowRoof;  ///< The height of the roof without any fairing.
    Hull cab;
    Hull deflector;  ///< Without levels unless the design has one.

    bool IsCabOver() const { return bonnet <= 0; }
    /// Whichever of the two is on top.
    const Hull& Crown() const { return deflector.levels.empty() ? cab : deflector; }
    /// The stretch of the side between the wheels, where the tanks hang: its front and back.
    Engine::Vec2 Midriff() const;
};

}  // namespace Vrell::Content
