#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/scene/Template.h"

// Assets and templates by name, for game code that has no field to be handed them in. Names are case-sensitive, and
// a later registration of a name replaces the earlier.
namespace Engine::Resources {

/// `make` runs on the first load; the asset is then kept for the run.
void Register(std::string name, std::function<std::shared_ptr<Asset>()> make);

/// Null for an unknown name, and (with a logged error) when making the asset fails; the next load tries again.
std::shared_ptr<Asset> LoadAsset(std::string_view name);

/// Also null when the asset is not a `T`.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
}

/// The asset of that name, made by `make` if this is its first use: how content shares a mesh or a sound.
template <class Make>
auto Cached(std::string_view name, Make make) -> decltype(make()) {
    using T = typename decltype(make())::element_type;
    if (auto known = Load<T>(name)) return known;
    auto made = make();
    Register(std::string(name), [made] { return made; });
    return Load<T>(name);
}

/// Registers the template under its name.
void Register(const Template& recipe);
/// No template for an unknown name.
Template LoadTemplate(std::string_view name);
/// The templates whose names begin with `prefix`, in the order of their names.
std::vector<Template> LoadTemplates(std::string_view prefix);

}  // namespace Engine::Resources
