#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Template.h"

namespace Engine {
class Material;
class Mesh;
class Sprite;
}  // namespace Engine

namespace Vrell {

struct RimData {
    std::shared_ptr<Engine::Sprite> icon;
    std::shared_ptr<Engine::Mesh> leftMesh;
    std::shared_ptr<Engine::Mesh> rightMesh;
};

struct PlateData {
    std::shared_ptr<Engine::Sprite> icon;
    std::shared_ptr<Engine::Material> plateMaterial;
};

struct SpoilerData {
    std::shared_ptr<Engine::Sprite> icon;
    std::shared_ptr<Engine::Mesh> spoilerMesh;
};

/// The items that fit every vehicle. An item's id is its index, and item 0 of each list is the free default.
class CustomizationDatabase : public Engine::Asset {
public:
    std::vector<Engine::Color> glassColors;
    std::vector<Engine::Color> rimColors;
    std::vector<Engine::Color> caliperColors;
    std::vector<RimData> rims;
    std::vector<PlateData> plates;
    std::vector<SpoilerData> spoilers;  ///< 0 is no spoiler; n shows the model's own n-th.
};

/// A stat after so many upgrades: a third of the way to its maximum after one, half after two, and all after three.
constexpr float StatAtStage(float base, float maximum, int stage) {
    if (stage <= 0) return base;
    if (stage >= 3) return maximum;
    return base + (maximum - base) / (stage == 1 ? 3.0f : 2.0f);
}

/// One vehicle of the catalogue. Each stat runs from its plain value at upgrade stage 0 to its maximum at stage 3.
class VehicleProfile : public Engine::Asset {
public:
    std::string vehicleName;
    int vehiclePrice = 0;
    float powerOfVehicle = 0;
    float maxPowerOfVehicle = 0;
    float handlingOfVehicle = 0;
    float maxHandlingOfVehicle = 0;
    float brakesOfVehicle = 0;
    float maxBrakesOfVehicle = 0;
    std::vector<Engine::Color> bodyColors;
    Engine::Template menuTemplate;    ///< The showroom model.
    Engine::Template careerTemplate;  ///< The vehicle that is driven.
};

/// The catalogue of vehicles and customization items. Content registers it; nothing changes it afterwards.
class VehicleDatabase : public Engine::Asset {
public:
    static constexpr const char* kResourceName = "VehicleDatabase";

    std::shared_ptr<CustomizationDatabase> customizationDatabase;
    std::vector<std::shared_ptr<VehicleProfile>> allVehicles;  ///< The index is the id that the profile stores.

    /// Loaded on first use. Null when the game has no catalogue.
    static std::shared_ptr<VehicleDatabase> Instance();

    /// Null for an id outside the catalogue.
    std::shared_ptr<VehicleProfile> GetVehicle(int id) const;
};

}  // namespace Vrell
