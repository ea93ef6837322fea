/*
 * Applies a vehicle's saved customisation to its model in two steps. On creation it notes the
 * saved spoiler and fills in a plate text where the record has none of its own; on the first frame
 * it goes through the categories, shows the fitted items and then the plate text. `ShowItem` also
 * serves to try out an unsaved item, as it changes materials, meshes and active flags but not the
 * save record.
 */
#include "game/menus/customization/CustomizationsGetter.h"

#include "engine/ui/text/WorldText.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr std::string_view kStudioPlateText = "Brovane Studios";

void Paint(const std::shared_ptr<Material>& material, const std::vector<Color>& colors, int id) {
    if (material && HasIndex(colors, id)) material->color = colors[id];
}

void Fit(const std::shared_ptr<Mesh>& mesh, const std::vector<Ref<MeshRenderer>>& holders) {
    for (MeshRenderer* holder : holders) {
        if (holder) holder->mesh = mesh;
    }
}

}  // namespace

void CustomizationsGetter::OnCreate() {
    VehicleSaveData& record = SaveManager::GetVehicleData(vehicleID);
    spoilerID = record.spoilerIndex;
    // A text equal to that of a default-built record counts as unset, just like an empty one. The
    // replacement is saved at once, and `OnFirstFrame` reads it back from the record.
    if (record.plateText.empty() || record.plateText == VehicleSaveData().plateText) {
        record.plateText = kStudioPlateText;
        SaveManager::Save();
    }
}

void CustomizationsGetter::OnFirstFrame() {
    VehicleSaveData& record = SaveManager::GetVehicleData(vehicleID);
    const auto catalogue = VehicleDatabase::Instance();
    const CustomizationDatabase* items = catalogue ? catalogue->customizationDatabase.get() : nullptr;
    // The cast below relies on the categories being numbered from 0 without gaps.
    for (int index = 0; index < kCustomizationCategoryCount; ++index) {
        const auto category = static_cast<CustomizationCategory>(index);
        // The spoiler comes from the copy taken in `OnCreate`, the other items from the record as
        // it stands now.
        ShowItem(category, category == CustomizationCategory::Spoiler ? spoilerID : *record.FittedItem(category),
                 items);
    }
    ShowPlateText(record.plateText);
}

void CustomizationsGetter::ShowItem(CustomizationCategory category, int id, const CustomizationDatabase* items) {
    switch (category) {
        case CustomizationCategory::BodyPaint:
            // Body colours belong to the vehicle's own profile; the other paints come from the
            // shared database.
            if (profile) Paint(bodyMaterial, profile->bodyColors, id);
            break;
        case CustomizationCategory::Rims:
            if (items && HasIndex(items->rims, id)) ShowRims(items->rims[id]);
            break;
        case CustomizationCategory::WindowPaint:
            if (items) Paint(glassMaterial, items->glassColors, id);
            break;
        case CustomizationCategory::RimsPaint:
            if (items) Paint(rimMaterial, items->rimColors, id);
            break;
        case CustomizationCategory::CaliperPaint:
            if (items) Paint(caliperMaterial, items->caliperColors, id);
            break;
        case CustomizationCategory::Spoiler: ShowSpoiler(id); break;
        case CustomizationCategory::NumberPlate:
            if (items && HasIndex(items->plates, id)) ShowPlates(items->plates[id]);
            break;
    }
}

void CustomizationsGetter::ShowPlateText(std::string_view text) {
    for (WorldText* plate : {plateTextFront, plateTextBack}) {
        if (!plate) continue;
        plate->EditStyle().richText = false;
        plate->SetText(text);
    }
}

void CustomizationsGetter::ShowRims(const RimData& rims) {
    Fit(rims.leftMesh, {rimFLRenderer, rimRLRenderer});
    Fit(rims.leftMesh, extraLeftRim);
    Fit(rims.rightMesh, {rimFRRenderer, rimRRRenderer});
    Fit(rims.rightMesh, extraRightRim);
}

void CustomizationsGetter::ShowPlates(const PlateData& plate) {
    for (MeshRenderer* renderer : {frontPlate, backPlate}) {
        if (renderer) renderer->material = plate.plateMaterial;
    }
}

void CustomizationsGetter::ShowSpoiler(int id) {
    int item = 0;
    for (SceneObject* spoiler : spoilers) {
        // Counting before the test makes the numbers start at 1, and an empty entry still uses up
        // its number. With three entries, id 2 shows only `spoilers[1]`, while id 0 or 4 hides all
        // three.
        ++item;
        if (spoiler) spoiler->SetActive(item == id);
    }
}

}  // namespace Vrell
