/*
 * Checks how a spawned model takes on the items stored for vehicle 0 in the save data. A test
 * first stores item ids through FitEverywhere, or a plate text, and only then calls Dress, which
 * spawns the model and runs its frames, so whatever the model should show must be stored by that
 * point. RegisterCatalogue supplies the lists that the ids index, and is left out where a test
 * needs a model without them.
 */
#include "engine/scene/Resources.h"
#include "engine/ui/text/WorldText.h"
#include "game/menus/customization/CustomizationsGetter.h"
#include "game/profile/SaveManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class CustomizationsGetterTest : public EngineTest {
protected:
    /// Two items of each kind.
    static std::shared_ptr<CustomizationDatabase> RegisterCatalogue() {
        auto items = std::make_shared<CustomizationDatabase>();
        // Entry 1 differs from entry 0 in each list, and neither is the white of an untouched
        // material, so a check on id 1 can't pass by accident.
        items->glassColors = {kBlack, kBlue};
        items->rimColors = {kBlack, kGreen};
        items->caliperColors = {kBlack, kRed};
        for (int i = 0; i < 2; ++i) {
            items->rims.push_back({.leftMesh = std::make_shared<Mesh>(), .rightMesh = std::make_shared<Mesh>()});
            items->plates.push_back({.plateMaterial = Material::Make()});
        }
        auto catalogue = std::make_shared<VehicleDatabase>();
        catalogue->customizationDatabase = items;
        Resources::Register(VehicleDatabase::kResourceName, [catalogue] { return catalogue; });
        return items;
    }

    /// A white model with a few of its parts, after its first frame.
    CustomizationsGetter& Dress() {
        // The fields are wired inside the spawn callback, so they are in place before Frames runs
        // the model.
        auto& model = Spawn<CustomizationsGetter>([](CustomizationsGetter& look) {
            SceneObject& root = look.Owner();
            look.profile = std::make_shared<VehicleProfile>();
            look.profile->bodyColors = {kBlack, kRed};
            for (auto* material : {&look.bodyMaterial, &look.glassMaterial, &look.rimMaterial, &look.caliperMaterial}) {
                *material = Material::Make();
            }
            look.rimFRRenderer = root.AddChild("Rim").AddComponent<MeshRenderer>();
            look.backPlate = root.AddChild("Plate").AddComponent<MeshRenderer>();
            look.spoilers = {root.AddChild("Wing")};
            look.plateTextFront = root.AddChild("Front").AddComponent<WorldText>();
            look.plateTextBack = root.AddChild("Back").AddComponent<WorldText>();
        });
        Frames();
        return model;
    }

    static void FitEverywhere(int id) {
        for (int category = 0; category < kCustomizationCategoryCount; ++category) {
            *SaveManager::GetVehicleData(0).FittedItem(static_cast<CustomizationCategory>(category)) = id;
        }
    }
};

TEST_F(CustomizationsGetterTest, ShowsEverySavedItem) {
    const auto items = RegisterCatalogue();
    FitEverywhere(1);
    const auto& look = Dress();
    EXPECT_EQ(look.bodyMaterial->color, kRed);
    EXPECT_EQ(look.glassMaterial->color, kBlue);
    EXPECT_EQ(look.rimMaterial->color, kGreen);
    EXPECT_EQ(look.caliperMaterial->color, kRed);
    EXPECT_EQ(look.rimFRRenderer->mesh, items->rims[1].rightMesh);
    EXPECT_EQ(look.backPlate->material, items->plates[1].plateMaterial);
    // Id 1 shows spoilers[0], so spoiler ids run one ahead of the list.
    EXPECT_TRUE(look.spoilers[0]->IsActiveSelf());
}

TEST_F(CustomizationsGetterTest, ItemsOutsideTheirListsLeaveTheModelAloneButForTheSpoiler) {
    RegisterCatalogue();
    // The lists hold two items, with ids 0 and 1, so -1 falls before them and 2 just past their
    // end.
    for (const int id : {-1, 2}) {
        FitEverywhere(id);
        const auto& look = Dress();
        EXPECT_EQ(look.bodyMaterial->color, kWhite);
        EXPECT_EQ(look.glassMaterial->color, kWhite);
        EXPECT_EQ(look.rimFRRenderer->mesh, nullptr);
        EXPECT_EQ(look.backPlate->material, nullptr);
        EXPECT_FALSE(look.spoilers[0]->IsActiveSelf());
    }
}

// Body paint comes from the profile and the spoiler from the model's own list. Glass colours come
// from the catalogue, so the glass stays white here.
TEST_F(CustomizationsGetterTest, PaintAndSpoilerNeedNoCatalogue) {
    FitEverywhere(1);
    const auto& look = Dress();
    EXPECT_EQ(look.bodyMaterial->color, kRed);
    EXPECT_TRUE(look.spoilers[0]->IsActiveSelf());
    EXPECT_EQ(look.glassMaterial->color, kWhite);
}

TEST_F(CustomizationsGetterTest, PlatesShowWhatWasTypedOrElseTheStudiosName) {
    // The stock text is matched exactly: its lower-case form is kept. Markup is shown as typed,
    // tags included.
    const std::pair<std::string, std::string> cases[] = {
        {"BRV-2292", "Brovane Studios"}, {"", "Brovane Studios"}, {"brv-2292", "brv-2292"}, {"<b>A</b>", "<b>A</b>"}};
    for (const auto& [stored, shown] : cases) {
        SaveManager::GetVehicleData(0).plateText = stored;
        SaveManager::Save();
        const auto& look = Dress();
        for (WorldText* plate : {look.plateTextFront, look.plateTextBack}) {
            EXPECT_EQ(plate->ShownCharacters(), std::u32string(shown.begin(), shown.end()));
        }
        // Loading again replaces the profile in memory, so the next check proves that the text
        // shown was also written to the save.
        SaveManager::Load();
        EXPECT_EQ(SaveManager::GetVehicleData(0).plateText, shown);
    }
}

}  // namespace
