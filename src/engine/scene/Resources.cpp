/*
 * Keeps assets and templates by name in one `Registry` service. Assets are made on demand and then
 * shared, while templates are stored and returned by value.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine::Resources {
namespace {

struct Entry {
    std::function<std::shared_ptr<Asset>()> make;
    std::shared_ptr<Asset> asset;
};

struct Registry {
    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, Entry, std::less<>> assets;
    std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

void Register(std::string name, std::function<std::shared_ptr<Asset>()> make) {
    // Replacing an entry also drops its loaded asset, so the next load runs the new `make`.
    // Earlier holders keep the old asset alive.
    Service<Registry>().assets[std::move(name)] = {std::move(make), nullptr};
}

std::shared_ptr<Asset> LoadAsset(std::string_view name) {
    auto& assets = Service<Registry>().assets;
    const auto found = assets.find(name);
    if (found == assets.end()) return nullptr;
    // Insertions leave references into a `std::map` valid, so `make` may register or load other
    // names.
    Entry& entry = found->second;
    if (entry.asset) return entry.asset;
    try {
        entry.asset = entry.make();
    } catch (const std::exception& failure) {
        Log::Error("[Resources] Cannot load '{}': {}", name, failure.what());
    }
    // An asset reachable under two names keeps the one it was first loaded by.
    if (entry.asset && entry.asset->name.empty()) entry.asset->name = name;
    return entry.asset;
}

void Register(const Template& recipe) {
    Service<Registry>().templates[recipe.Name()] = recipe;
}

Template LoadTemplate(std::string_view name) {
    const auto& templates = Service<Registry>().templates;
    const auto found = templates.find(name);
    return found == templates.end() ? Template{} : found->second;
}

std::vector<Template> LoadTemplates(std::string_view prefix) {
    std::vector<Template> found;
    for (const auto& [name, recipe] : Service<Registry>().templates) {
        // An empty prefix matches every template.
        if (name.starts_with(prefix)) found.push_back(recipe);
    }
    return found;
}

}  // namespace Engine::Resources
