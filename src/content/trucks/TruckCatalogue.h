#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "content/props/MeshBuilder.h"
#include "content/trucks/TruckModel.h"
#include "game/catalogue/VehicleDatabase.h"

namespace Vrell::Content {

/// The game's vehicle catalogue, together with what it takes to model its trucks.
class TruckCatalogue : public VehicleDatabase {
public:
    std::vector<TruckDesign> designs;  ///< By vehicle id.
    std::vector<Prop> spoilers;        ///< Item k is entry k - 1.
    /// Stands in those for the paint of whichever truck they are fitted to.
    std::shared_ptr<Engine::Material> spoilerPaint;

    /// Reads vehicles.json and customization.json. Throws `Engine::JsonError`, naming the file and the field.
    static std::shared_ptr<TruckCatalogue> Read(const std::filesystem::path& folder);
    /// Makes the one in the assets the game's `VehicleDatabase`.
    static void Register();
    /// The registered one. Throws when there is none.
    static std::shared_ptr<TruckCatalogue> Get();

private:
    void ReadVehicles(const std::filesystem::path& file);
    void ReadCustomization(const std::filesystem::path& file);
};

/// Builds a truck of the catalogue below `root`, and gives `root` the component that dresses it in the saved look.
TruckModel BuildCatalogueTruck(Engine::SceneObject& root, int vehicleId);

}  // namespace Vrell::Content
