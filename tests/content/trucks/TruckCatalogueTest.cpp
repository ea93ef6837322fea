/*
 * Checks the truck catalogue as data and as models: its order and counts, the cost and size of
 * what is drawn, the fit of trucks with trailers, saved looks, and the errors for faulty tables.
 * The fixture registers the catalogue before each test, and the tests then read it through
 * VehicleDatabase or TruckCatalogue, or build models from it. Only the test of faulty tables reads
 * from elsewhere, from copies of the tables in the data folder. Entries are found by index, so
 * their order in the tables matters.
 */
#include <fstream>
#include <set>

#include "content/trucks/TrailerModel.h"
#include "content/trucks/TruckCatalogue.h"
#include "engine/core/Json.h"
#include "engine/ui/text/WorldText.h"
#include "game/profile/SaveManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::Content;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class TruckCatalogueTest : public EngineTest {
protected:
    TruckCatalogueTest() { TruckCatalogue::Register(); }

    /// Reads the tables with the first `from` in one of them replaced.
    void ReadSpoilt(const char* table, std::string_view from, std::string_view to) {
        // Both tables are copied, though only one is changed, so that Read finds a complete folder
        // and a single fault.
        for (const char* name : {"vehicles.json", "customization.json"}) {
            std::ifstream original(Folders::Assets() / name);
            std::string text(std::istreambuf_iterator<char>(original), {});
            // If `from` is not in the text, find gives npos and replace throws std::out_of_range.
            // That is not the JsonError the caller expects, so an outdated case fails instead of
            // passing unnoticed.
            if (std::string_view(name) == table) text.replace(text.find(from), from.size(), to);
            // The temporary stream closes at the end of the statement, so the copy is fully
            // written before Read opens it.
            std::ofstream(DataFolder() / name) << text;
        }
        TruckCatalogue::Read(DataFolder());
    }
};

// For boxes aligned with the axes: they overlap when, on all three axes, the centres are closer
// than half the sum of the sizes. Sizes 2 and 4 overlap below a distance of 3; at exactly 3 they
// only touch, which does not count.
bool Overlap(const ModelBox& a, const ModelBox& b) {
    return glm::all(glm::lessThan(glm::abs(a.centre - b.centre), (a.size + b.size) / 2.0f));
}

TEST_F(TruckCatalogueTest, TrucksGetDearerAndBetterAndTheDailyRewardsFindTheirItems) {
    const auto catalogue = VehicleDatabase::Instance();
    const auto& trucks = catalogue->allVehicles;
    ASSERT_EQ(trucks.size(), 20u);
    EXPECT_EQ(trucks[0]->vehiclePrice, 0);

    std::set<std::string> names;
    for (std::size_t id = 0; id < trucks.size(); ++id) {
        const VehicleProfile& truck = *trucks[id];
        SCOPED_TRACE(truck.vehicleName);
        // insert reports false for a name that is already in the set, so this catches duplicates.
        EXPECT_TRUE(names.insert(truck.vehicleName).second);
        EXPECT_GE(truck.bodyColors.size(), 19u);
        for (std::size_t paint = 1; paint < truck.bodyColors.size(); ++paint) {
            // The distance in colour from paint 0. A change of 0.06 in each channel gives about
            // 0.104 and passes; 0.05 gives about 0.087 and fails.
            const Color change = truck.bodyColors[paint] - truck.bodyColors[0];
            EXPECT_GT(std::hypot(change.r, change.g, change.b), 0.1f)
                << "paint " << paint << " looks like the stock one";
        }
        // The first truck has no cheaper neighbour to be compared with.
        if (id == 0) continue;
        const VehicleProfile& cheaper = *trucks[id - 1];
        // Strictly greater, so two neighbours may not share a price or a rating.
        EXPECT_GT(truck.vehiclePrice, cheaper.vehiclePrice);
        EXPECT_GT(truck.powerOfVehicle, cheaper.powerOfVehicle);
        EXPECT_GT(truck.handlingOfVehicle, cheaper.handlingOfVehicle);
        EXPECT_GT(truck.brakesOfVehicle, cheaper.brakesOfVehicle);
    }
    // These counts make 41 the last rim and 22 the last spoiler, the indices that the test of the
    // saved look uses.
    EXPECT_EQ(catalogue->customizationDatabase->rims.size(), 42u);
    EXPECT_EQ(catalogue->customizationDatabase->spoilers.size(), 23u);
}

TEST_F(TruckCatalogueTest, EveryTruckIsCheapToDrawAndFitsEveryBay) {
    for (const auto& profile : VehicleDatabase::Instance()->allVehicles) {
        SCOPED_TRACE(profile->vehicleName);
        const SceneObject& truck = profile->menuTemplate.Instantiate();
        std::size_t draws = 0;
        std::size_t triangles = 0;
        Vec3 reach;
        for (const MeshRenderer* renderer : truck.GetComponentsInChildren<MeshRenderer>()) {
            // A mesh counts once for each of its slots, not once as a whole.
            draws += renderer->mesh->SlotCount();
            triangles += renderer->mesh->indices.size() / 3;
            for (const Vertex& vertex : renderer->mesh->vertices) {
                // Keeps the farthest vertex from the world's origin on each axis, whichever side
                // it is on. A limit of 1.65 on x therefore allows a width of just under 3.3 about
                // the origin.
                reach = glm::max(reach, glm::abs(renderer->GetTransform().PointToWorld(vertex.position)));
            }
        }

        EXPECT_LE(draws, 25u);
        EXPECT_LT(triangles, 12'000u);
        EXPECT_LT(reach.x, 1.65f);
        EXPECT_LT(reach.y, 4.1f);
        EXPECT_LT(reach.z, 4.1f);
    }
}

TEST_F(TruckCatalogueTest, EveryTruckCanBackUnderEveryTrailer) {
    using Kind = TrailerDesign::Kind;
    SceneObject& yard = SceneObject::Create("Yard");
    std::vector<TrailerModel> trailers;
    for (const Kind kind : {Kind::Box, Kind::Flatbed, Kind::Tanker, Kind::Container}) {
        trailers.push_back(BuildTrailer(yard, {.kind = kind}));
    }
    for (const TruckDesign& design : TruckCatalogue::Get()->designs) {
        const TruckModel truck = BuildTruck(yard, design);
        for (const TrailerModel& trailer : trailers) {
            // The move that brings the trailer's kingpin onto the truck's fifth wheel. The models
            // stay where they were built; only the numbers are shifted.
            const Vec3 shift = truck.fifthWheel - trailer.kingpin;
            // The feet must come down behind the truck's rear end. With bounds centred on z = 0.5
            // and 7 long, the rear is at -3, so the shifted feet must lie below -3.
            EXPECT_LT(trailer.feet[0].z + shift.z, truck.bounds.centre.z - truck.bounds.size.z / 2);
            for (const ModelBox& box : trailer.colliders) {
                const auto touches = [&](const ModelBox& part) {
                    return Overlap(part, {box.centre + shift, box.size});
                };
                EXPECT_TRUE(std::ranges::none_of(truck.colliders, touches));
            }
        }
    }
}

TEST_F(TruckCatalogueTest, ATruckWearsItsOwnSavedLookOnEveryWheel) {
    // Saved before the truck is built, and with the last rim and spoiler, so the ends of both
    // lists are reached.
    SaveManager::GetVehicleData(6) = {
        .id = 6, .bodyPaintIndex = 4, .rimIndex = 41, .spoilerIndex = 22, .plateText = "MINE"};
    const TruckModel truck = BuildCatalogueTruck(SceneObject::Create("Truck"), 6);
    // A second truck without a look of its own shows that the paint of truck 6 does not spread to
    // others.
    const TruckModel other = BuildCatalogueTruck(SceneObject::Create("Other"), 0);
    Frames();

    const auto catalogue = VehicleDatabase::Instance();
    EXPECT_EQ(truck.bodyMaterial->color, catalogue->allVehicles[6]->bodyColors[4]);
    EXPECT_EQ(other.bodyMaterial->color, catalogue->allVehicles[0]->bodyColors[0]);
    const RimData& rims = catalogue->customizationDatabase->rims[41];
    // Asserted first, because the loop below would pass on an empty list.
    ASSERT_EQ(truck.wheels.size(), 6u);
    for (const WheelModel& wheel : truck.wheels)
        EXPECT_EQ(wheel.rim->mesh, wheel.IsLeft() ? rims.leftMesh : rims.rightMesh);

    const auto spoilers = truck.spoilerMount->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(spoilers.size(), 1u);
    EXPECT_EQ(spoilers[0]->mesh, catalogue->customizationDatabase->spoilers[22].spoilerMesh);
    // The same material object as the body, so the spoiler takes on the body's paint.
    EXPECT_EQ(spoilers[0]->material, truck.bodyMaterial);
    EXPECT_EQ(truck.backPlate.text->GetText(), "MINE");
}

TEST_F(TruckCatalogueTest, AFaultyTableNamesItsFileAndField) {
    // Each case replaces the first match of `from`, so that match has to lie in the entry which
    // `field` names.
    const struct {
        const char* table;
        const char* from;
        const char* to;
        const char* field;
    } cases[] = {
        {"vehicles.json", R"("price": 0)", R"("price": -1)", "trucks[0].price"},
        {"vehicles.json", "flatCabOver", "hovercraft", "trucks[0].design.family"},
        {"vehicles.json", R"("wheelbase": 4.25)", R"("wheelbase": 3.6)", "trucks[1].design.wheelbase"},
        {"vehicles.json", R"("power": [0.25)", R"("power": [0.99)", "trucks[0].power"},
        {"customization.json", R"("count": 6)", R"("count": 0)", "rims[0].count"},
    };
    for (const auto& fault : cases) {
        // The message must hold the file and the path together, such as "vehicles.json:
        // trucks[0].price".
        EXPECT_THAT([&] { ReadSpoilt(fault.table, fault.from, fault.to); },
                    ThrowsMessage<JsonError>(HasSubstr(fmt::format("{}: {}", fault.table, fault.field))));
    }
}

}  // namespace
