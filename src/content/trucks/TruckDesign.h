#pragma once

#include "engine/core/Color.h"

namespace Vrell::Content {

/// All that tells one tractor unit from another. Lengths are in metres.
struct TruckDesign {
    enum class Family { FlatCabOver, AeroCabOver, SquareBonnet, AeroBonnet, Vintage, OffRoad };
    enum class Roof { Low, Deflector, High };
    enum class Grille { Slats, Bars, Mesh, Chevron };
    enum class Headlamps { Round, TwinRound, Square, Blade };
    enum class Exhaust { Underslung, OneStack, TwinStacks };
    enum class Livery { None, Band, Pinstripes, Flash, TwoTone };

    /// Optional equipment.
    struct Trim {
        bool chrome = false;  ///< Bright bumper, mirrors and mudguards instead of dark or painted ones.
        bool visor = false;
        bool splitScreen = false;
        bool skirts = false;  ///< Panels between the axles, in place of bare tanks.
        bool bullBar = false;
        bool roofLamps = false;
        bool horns = false;
        bool beacons = false;
    };

    Family family = Family::FlatCabOver;
    float wheelbase = 3.7f;  ///< From the front axle to the middle of the rear ones.
    int rearAxles = 1;
    float sleeper = 0;  ///< What the bunk adds to the length of the cab.
    Roof roof = Roof::Low;
    Grille grille = Grille::Slats;
    Headlamps headlamps = Headlamps::Square;
    Exhaust exhaust = Exhaust::Underslung;
    Livery livery = Livery::None;
    Engine::Color paint = Engine::Color::Hex(0xD8362A);   ///< Until a saved look replaces it.
    Engine::Color accent = Engine::Color::Hex(0xF2F2EE);  ///< Of the livery.
    Trim trim;
};

}  // namespace Vrell::Content
