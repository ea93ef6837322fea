/*
 * Holds six materials in one struct, fetched through Service, and answers each by reference.
 * MeshBuilder groups triangles by material pointer, so parts that use the same accessor share one
 * slot.
 */
#include "content/props/Materials.h"

#include "engine/core/Service.h"

using namespace Engine;

namespace Vrell::Content::Materials {
namespace {

// The defaults create the whole set together as the struct is constructed.
struct SharedMaterials {
    std::shared_ptr<Material> matte = Material::Make();
    std::shared_ptr<Material> gloss = Material::Make({.gloss = 0.75f, .reflection = 0.07f});
    // Metal differs from gloss above all in reflection, 0.65 against 0.07.
    std::shared_ptr<Material> metal = Material::Make({.gloss = 0.85f, .reflection = 0.65f});
    std::shared_ptr<Material> glass = Material::Make({.gloss = 0.95f, .reflection = 0.16f});
    std::shared_ptr<Material> lamp = Material::Make({.unlit = true});
    std::shared_ptr<Material> nightGlow = Material::Make({.nightGlow = kWhite});
};

}  // namespace

const std::shared_ptr<Material>& Matte() {
    return Service<SharedMaterials>().matte;
}

const std::shared_ptr<Material>& Gloss() {
    return Service<SharedMaterials>().gloss;
}

const std::shared_ptr<Material>& Metal() {
    return Service<SharedMaterials>().metal;
}

const std::shared_ptr<Material>& Glass() {
    return Service<SharedMaterials>().glass;
}

const std::shared_ptr<Material>& Lamp() {
    return Service<SharedMaterials>().lamp;
}

const std::shared_ptr<Material>& NightGlow() {
    return Service<SharedMaterials>().nightGlow;
}

}  // namespace Vrell::Content::Materials
