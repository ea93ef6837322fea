#pragma once

#include "content/trucks/TruckModel.h"
#include "content/trucks/parts/Bodywork.h"
#include "content/trucks/parts/TruckLayout.h"

namespace Vrell::Content {

/// The body of one truck while it is being modelled. The functions that add to it note their measures in `model`.
class TruckBodywork : public Bodywork {
public:
    TruckBodywork(const TruckDesign& truckDesign, TruckModel& truckModel)
        : design(truckDesign), at(truckDesign), model(truckModel) {}

    const TruckDesign& design;
    const TruckLayout at;
    TruckModel& model;
    Engine::Vec3 frontPlate;

    /// In the player's paint; darker below 1.
    MeshBuilder& Painted(float shade = 1) { return mesh.Use(model.bodyMaterial, Engine::kWhite.Shaded(shade)); }
    MeshBuilder& Accent() { return Gloss(design.accent); }
    /// Chrome on a truck that has it, else dark plastic.
    MeshBuilder& Trim() { return design.trim.chrome ? Metal() : Matte(VehicleColors::kPlastic); }
};

/// The shell, with its windows, doors, mirrors, livery and whatever stands on its roof.
void AddCab(TruckBodywork& truck);
/// What the driver sees of the cab, which from inside is otherwise invisible.
void AddInterior(TruckBodywork& truck);
/// Bumper, grille, headlamps, wings and bonnet.
void AddFront(TruckBodywork& truck);
/// Frame, axles, tanks, exhausts, fifth wheel and the tail.
void AddChassis(TruckBodywork& truck);

}  // namespace Vrell::Content
