#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/events/GameEnums.h"

namespace Engine {
class WorldText;
}

namespace Vrell {

/// Dresses a vehicle's model in its saved look, once, and lists the parts that the customization screen previews on.
/// Every reference is optional.
class CustomizationsGetter : public Engine::Component {
public:
    std::shared_ptr<CustomizationDatabase> globalDatabase;  ///< The saved look uses the vehicle catalogue's instead.
    std::shared_ptr<VehicleProfile> profile;
    int vehicleID = 0;  ///< The index in the catalogue.

    // Painted in place, so models that share one change together.
    std::shared_ptr<Engine::Material> bodyMaterial;
    std::shared_ptr<Engine::Material> rimMaterial;
    std::shared_ptr<Engine::Material> glassMaterial;
    std::shared_ptr<Engine::Material> caliperMaterial;

    Engine::Ref<Engine::MeshRenderer> rimFLRenderer;
    Engine::Ref<Engine::MeshRenderer> rimFRRenderer;
    Engine::Ref<Engine::MeshRenderer> rimRLRenderer;
    Engine::Ref<Engine::MeshRenderer> rimRRRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> extraLeftRim;
    std::vector<Engine::Ref<Engine::MeshRenderer>> extraRightRim;

    std::vector<Engine::Ref<Engine::SceneObject>> spoilers;  ///< Item k is entry k - 1; item 0 is none.
    Engine::Ref<Engine::MeshRenderer> frontPlate;
    Engine::Ref<Engine::MeshRenderer> backPlate;
    Engine::Ref<Engine::WorldText> plateTextFront;
    Engine::Ref<Engine::WorldText> plateTextBack;

    /// Shows an item on the model without saving anything. An id outside its list leaves the part as it is, except
    /// that it takes the spoiler off. Body paints and spoilers need no `items`.
    void ShowItem(CustomizationCategory category, int id, const CustomizationDatabase* items);
    /// On both plates, exactly as typed.
    void ShowPlateText(std::string_view text);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowRims(const RimData& rims);
    void ShowPlates(const PlateData& plate);
    void ShowSpoiler(int id);

    int spoilerID = 0;
};

}  // namespace Vrell
