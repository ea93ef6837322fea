/*
 * Supplies three ready-made skies and finds the lighting in force. Enabled SceneLighting
 * components enter themselves in the RenderWorld's list, which Current consults before it creates
 * one.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/pipeline/RenderWorld.h"

namespace Engine {

std::shared_ptr<SkyMaterial> SkyMaterial::Day() {
    return std::make_shared<SkyMaterial>();
}

std::shared_ptr<SkyMaterial> SkyMaterial::Evening() {
    // A fresh copy on each call, so one scene may alter its sky without changing another's. Fields
    // not set below keep their daytime values, such as a cloudCover of 0.45.
    auto sky = Day();
    sky->zenith = Color::Hex(0x3D4C86);
    sky->horizon = Color::Hex(0xF0AE80);
    sky->ground = Color::Hex(0x5C4A44);
    sky->cloudColor = Color::Hex(0xFFBFA0);
    sky->sunDisc = Color::Hex(0xFFC47A);
    sky->sunlight = Color::Hex(0xFFC48C);
    sky->night = 0.6f;
    return sky;
}

std::shared_ptr<SkyMaterial> SkyMaterial::Night() {
    auto sky = Day();
    sky->zenith = Color::Hex(0x070C1E);
    sky->horizon = Color::Hex(0x212F4E);
    sky->ground = Color::Hex(0x12161E);
    sky->cloudColor = Color::Hex(0x2C3854);
    sky->cloudCover = 0.3f;
    sky->stars = 1;
    sky->sunDisc = Color::Hex(0xB8C6E0);
    sky->sunlight = Color::Hex(0x4A5A80);
    sky->night = 1;
    return sky;
}

SceneLighting& SceneLighting::Current() {
    SceneLighting* lighting = Service<RenderWorld>().Lighting();
    return lighting ? *lighting : SceneObject::Create("Lighting").AddComponent<SceneLighting>();
}

void SceneLighting::OnEnable() {
    Service<RenderWorld>().lightings.push_back(this);
}

void SceneLighting::OnDisable() {
    // The list holds bare pointers, so a component must leave it before it is destroyed.
    std::erase(Service<RenderWorld>().lightings, this);
}

}  // namespace Engine
