#include "content/environments/Environments.h"

#include "content/environments/Builders.h"
#include "content/props/Noise.h"
#include "content/props/Scenery.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Vrell::Content::Environments {

void Register() {
    Scenes::Register(std::string(kCity), BuildCity);
    Scenes::Register(std::string(kPort), BuildPort);
    Scenes::Register(std::string(kDesert), BuildDesert);
    Scenes::Register(std::string(kForest), BuildForest);
    Scenes::Register(std::string(kSnow), BuildSnow);
    Scenes::Register(std::string(kParkingYard), BuildParkingYard);
    Scenes::Register(std::string(kStuntArena), BuildStuntArena);
}

Landform Grassland() {
    return {.ground = Color::Hex(0x7BA851),
            .patches = Color::Hex(0x98B55A),
            .cliff = Color::Hex(0x7E8B6A),
            .shore = Color::Hex(0xCDBF98),
            .summit = Color::Hex(0x8E9690)};
}

Model GreenBush(int variant) {
    return Scenery::Bush(variant, Color::Hex(0x4F8D43));
}

Model AnyTree(int variant) {
    return variant % 3 == 0 ? Scenery::Broadleaf(variant / 3) : Scenery::Conifer(variant / 3);
}

Model DepotBuilding(int variant) {
    switch (variant % 5) {
        case 0: return Scenery::ContainerStack(variant / 5);
        case 1: return Scenery::Crates(variant / 5);
        default: return Scenery::Warehouse(variant / 5);
    }
}

float Groves(const Vec3& point) {
    return 0.1f + 0.9f * glm::smoothstep(0.35f, 0.6f, Noise(Vec2(point.x, point.z) / 110.0f + 3.0f));
}

void DressYard(Site& site, std::string_view name, const Site::Choice& choose) {
    const Yard& yard = *site.Map().FindYard(name);
    site.Enclose(yard);
    site.Surround({yard.centre, yard.size}, 3, 2.5f, choose);
}

}  // namespace Vrell::Content::Environments
