/*
 * Turns two JSON files into the lists of trucks and customization items, and builds a listed truck
 * on demand. Small readers check rows and turn them into designs; the makers after them turn
 * designs into meshes, materials and icons; Read() runs both over the two files. Register() must
 * come before Get(), through which BuildCatalogueTruck() finds the design that a template names by
 * id alone. Ids and item numbers are plain positions, so reordering the rows of a file renumbers
 * what they describe.
 */
#include "content/trucks/TruckCatalogue.h"

#include <span>

#include <fmt/format.h>

#include "content/props/Materials.h"
#include "content/trucks/Drivable.h"
#include "content/trucks/ShowroomTruck.h"
#include "content/trucks/parts/Plates.h"
#include "content/trucks/parts/Rims.h"
#include "content/trucks/parts/Spoilers.h"
#include "content/trucks/parts/TruckLayout.h"
#include "content/trucks/parts/VehicleColors.h"
#include "engine/core/Json.h"
#include "engine/platform/Folders.h"
#include "engine/render/Portrait.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "game/menus/customization/CustomizationsGetter.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr int kIconSize = 192;

// T comes from the bounds, so they also decide how the field is read: 3.6f and 5.0f read a float,
// 1 and 2 an int. Both bounds are themselves allowed.
template <class T>
T Within(const Json& field, T low, T high) {
    const T value = field.As<T>();
    if (value < low || value > high) field.Fail(fmt::format("expected {} to {}", low, high));
    return value;
}

/// Item 0 of every list is the default, so none may be empty.
std::vector<Json> Rows(const Json& list) {
    auto rows = list.Items();
    if (rows.empty()) list.Fail("expected at least one entry");
    return rows;
}

std::vector<Color> Colors(const Json& list) {
    std::vector<Color> colors;
    for (const Json& row : Rows(list)) colors.push_back(row.As<Color>());
    return colors;
}

/// The enumerator whose name is the field's text; `names` are in the order of the enumeration.
template <class Enum>
Enum Choice(const Json& field, std::initializer_list<std::string_view> names) {
    const auto* match = std::ranges::find(names, field.As<std::string>());
    if (match == names.end()) field.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The position becomes the value, which holds only while the enumerators count up from 0
    // without gaps: "squareBonnet" is at position 2, and Family::SquareBonnet is 2. A new
    // enumerator needs its name at the same place in the list.
    return static_cast<Enum>(match - names.begin());
}

// The field lists just the equipment that is fitted. Whatever it leaves out stays false, an empty
// list gives a bare truck, and a repeated name changes nothing.
TruckDesign::Trim ReadTrim(const Json& list) {
    using Trim = TruckDesign::Trim;
    Trim trim;
    for (const Json& item : list.Items()) {
        trim.*item.OneOf<bool Trim::*>({{"chrome", &Trim::chrome},
                                        {"visor", &Trim::visor},
                                        {"splitScreen", &Trim::splitScreen},
                                        {"skirts", &Trim::skirts},
                                        {"bullBar", &Trim::bullBar},
                                        {"roofLamps", &Trim::roofLamps},
                                        {"horns", &Trim::horns},
                                        {"beacons", &Trim::beacons}}) = true;
    }
    return trim;
}

TruckDesign ReadTruckDesign(const Json& row) {
    using D = TruckDesign;
    const TruckDesign design{
        .family = Choice<D::Family>(row["family"],
                                    {"flatCabOver", "aeroCabOver", "squareBonnet", "aeroBonnet", "vintage", "offRoad"}),
        .wheelbase = Within(row["wheelbase"], 3.6f, 5.0f),
        .rearAxles = Within(row["rearAxles"], 1, 2),
        .sleeper = Within(row["sleeper"], 0.0f, 1.0f),
        .roof = Choice<D::Roof>(row["roof"], {"low", "deflector", "high"}),
        .grille = Choice<D::Grille>(row["grille"], {"slats", "bars", "mesh", "chevron"}),
        .headlamps = Choice<D::Headlamps>(row["headlamps"], {"round", "twinRound", "square", "blade"}),
        .exhaust = Choice<D::Exhaust>(row["exhaust"], {"underslung", "oneStack", "twinStacks"}),
        .livery = Choice<D::Livery>(row["livery"], {"none", "band", "pinstripes", "flash", "twoTone"}),
        .paint = row["paint"].As<Color>(),
        .accent = row["accent"].As<Color>(),
        .trim = ReadTrim(row["trim"])};
    // The ranges above check one field at a time, but the room for a trailer depends on several
    // together, such as a long sleeper on a short wheelbase. It is therefore measured on the
    // finished layout, and a gap of exactly kTrailerSwing passes.
    const TruckLayout layout(design);
    if (layout.cabBack - layout.fifthWheel < kTrailerSwing) row["wheelbase"].Fail("a trailer would strike this cab");
    return design;
}

/// The truck's own paint, and then those for sale, without any that would pass for its own.
std::vector<Color> BodyColors(const Color& own, const std::vector<Color>& paints) {
    constexpr float kLeastDifference = 0.15f;
    std::vector<Color> colors{own};
    for (const Color& paint : paints) {
        const Color difference = paint - own;
        // The straight-line distance between the two colours, without alpha. A paint that differs
        // by 0.08 in all three channels is 0.139 away and is dropped; at 0.1 in each it is 0.173
        // away and stays.
        if (std::hypot(difference.r, difference.g, difference.b) >= kLeastDifference) colors.push_back(paint);
    }
    return colors;
}

/// A stat is written as its value when new and when fully upgraded.
void ReadStat(const Json& field, float& plain, float& upgraded) {
    const Vec2 range = field.As<Vec2>();
    // Together these tests mean 0 <= x <= y <= 1, so both ends are bounded. Equal values pass and
    // leave nothing to gain from upgrades; 0.6 followed by 0.4 fails.
    if (range.x < 0 || range.x > range.y || range.y > 1) field.Fail("expected two rising values from 0 to 1");
    plain = range.x;
    upgraded = range.y;
}

RimDesign ReadRimDesign(const Json& row) {
    // The two flags at the end may be left out, so without this check a misspelt one would quietly
    // read as false. A field added below must be added here too.
    row.AllowOnly({"pattern", "count", "cap", "darkLip", "ring"});
    return {.pattern = Choice<RimDesign::Pattern>(
                row["pattern"], {"disc", "spokes", "twinSpokes", "forks", "turbine", "lattice", "star"}),
            .count = Within(row["count"], 3, 24),
            .cap = Choice<RimDesign::Cap>(row["cap"], {"nuts", "dome", "spike"}),
            .darkLip = row.Get("darkLip", false),
            .ring = row.Get("ring", false)};
}

SpoilerDesign ReadSpoilerDesign(const Json& row) {
    row.AllowOnly({"blade", "mount", "finish", "height", "decks", "endPlates"});
    return {.blade = Choice<SpoilerDesign::Blade>(row["blade"], {"straight", "swept", "arched", "gull"}),
            .mount = Choice<SpoilerDesign::Mount>(row["mount"], {"ramp", "posts", "swanNecks", "ends", "pylon"}),
            .finish = Choice<SpoilerDesign::Finish>(row["finish"], {"paint", "carbon", "bright"}),
            .height = Within(row["height"], 0.1f, 0.45f),
            .decks = Within(row["decks"], 1, 3),
            .endPlates = row.Get("endPlates", false)};
}

PlateDesign ReadPlateDesign(const Json& row) {
    row.AllowOnly({"ground", "lower", "ink", "motif"});
    const auto ground = row["ground"].As<Color>();
    return {.ground = ground,
            .lower = row.Get("lower", ground),
            .ink = row.Get("ink", kBlack),
            .motif = Choice<PlateDesign::Motif>(row["motif"], {"plain", "tab", "tabs", "rails", "chequers", "hazard"})};
}

/// A cut-out of what `arrange` puts on the stage, seen along `view`.
std::shared_ptr<Sprite> Icon(const Vec3& view, std::function<void(SceneObject&)> arrange) {
    // The view is copied and `arrange` is moved into the closure, which then depends on nothing in
    // this call. What `arrange` captures must last as well, so the callers below capture by value.
    return std::make_shared<Sprite>(
        Portrait(kIconSize, kIconSize, [view, arrange = std::move(arrange)](Studio& studio) {
            arrange(studio.stage);
            studio.camera.clear = Camera::Clear::Color;
            studio.camera.background = kClear;
            studio.camera.fieldOfView = 20;
            // The light follows the line of sight, bent downwards, so it falls on the sides that
            // the camera sees from whichever direction an icon is taken.
            studio.sunDirection = Normalized(view) + Vec3(0, -0.7f, 0.3f);
            studio.FrameSubject(view);
        }));
}

RimData MakeRims(const RimDesign& design) {
    const auto right = BuildRim(design, false);
    const auto arrange = [right](SceneObject& stage) {
        MeshRenderer::Add(stage.AddChild("Rim"), right,
                          Material::Make({.color = VehicleColors::kChrome, .gloss = 0.4f}));
        // A dark disc just behind the rim, 0.03 larger in radius, keeps the gaps between the
        // spokes from becoming see-through holes in the icon.
        MeshBuilder backing;
        backing.Paint(VehicleColors::kShadow)
            .Cylinder({-0.1f, 0, 0}, {-0.06f, 0, 0}, kRimRadius + 0.03f, 32)
            .AddTo(stage, "Tyre");
    };
    return {.icon = Icon({-1, -0.08f, 0.12f}, arrange), .leftMesh = BuildRim(design, true), .rightMesh = right};
}

/// Shown on a piece of roof, which alone is the picture of no spoiler.
SpoilerData MakeSpoiler(const Prop& prop) {
    const auto arrange = [prop](SceneObject& stage) {
        MeshBuilder().Paint(VehicleColors::kSteel).Box({0, -0.11f, 0.2f}, {1.8f, 0.22f, 1}, 0.06f).AddTo(stage, "Roof");
        if (prop.mesh) prop.AddTo(stage, "Spoiler");
    };
    return {.icon = Icon({-0.85f, -0.42f, -0.8f}, arrange), .spoilerMesh = prop.mesh};
}

PlateData MakePlate(const PlateDesign& design) {
    const auto texture = PlateTexture(design);
    // A little light of its own keeps the dark lettering readable in shade and at night.
    return {.icon = std::make_shared<Sprite>(texture),
            .plateMaterial = Material::Make({.texture = texture, .nightGlow = kWhite.Shaded(0.5f)})};
}

}  // namespace

void TruckCatalogue::ReadVehicles(const std::filesystem::path& file) {
    const Json table = Json::Load(file);
    const auto paints = Colors(table["paints"]);
    for (const Json& row : Rows(table["trucks"])) {
        // Taken before the push, so the first truck is 0. Each row adds one design and one
        // profile, and BuildCatalogueTruck() uses the same id for both lists.
        const auto id = static_cast<int>(designs.size());
        designs.push_back(ReadTruckDesign(row["design"]));

        VehicleProfile& profile = *allVehicles.emplace_back(std::make_shared<VehicleProfile>());
        profile.name = profile.vehicleName = row["name"].As<std::string>();
        profile.vehiclePrice = Within(row["price"], 0, 10'000'000);
        ReadStat(row["power"], profile.powerOfVehicle, profile.maxPowerOfVehicle);
        ReadStat(row["handling"], profile.handlingOfVehicle, profile.maxHandlingOfVehicle);
        ReadStat(row["brakes"], profile.brakesOfVehicle, profile.maxBrakesOfVehicle);
        profile.bodyColors = BodyColors(designs.back().paint, paints);
        profile.menuTemplate = Template::Of<SceneObject>(
            profile.name, [id](SceneObject& root) { AddShowroomLights(root, BuildCatalogueTruck(root, id)); });
        profile.careerTemplate = Template::Of<CarController>(profile.name, [id](CarController& car) {
            MakeDrivable(car.Owner(), BuildCatalogueTruck(car.Owner(), id));
            ApplyUpgrades(car, id);
        });
    }
}

void TruckCatalogue::ReadCustomization(const std::filesystem::path& file) {
    const Json table = Json::Load(file);
    customizationDatabase = std::make_shared<CustomizationDatabase>();
    CustomizationDatabase& items = *customizationDatabase;
    items.glassColors = Colors(table["glassColors"]);
    items.rimColors = Colors(table["rimColors"]);
    items.caliperColors = Colors(table["caliperColors"]);
    for (const Json& row : Rows(table["rims"])) items.rims.push_back(MakeRims(ReadRimDesign(row)));
    for (const Json& row : Rows(table["plates"])) items.plates.push_back(MakePlate(ReadPlateDesign(row)));

    // A copy, so that the amber stays out of the shared gloss material. It must exist before the
    // loop, as the spoilers are built with this very pointer, and BuildCatalogueTruck() later
    // finds the painted parts by comparing pointers.
    spoilerPaint = Material::Make(*Materials::Gloss());
    spoilerPaint->color = VehicleColors::kAmber;
    // Item 0 is no spoiler, made from a prop without a mesh. It already gives the list its
    // default, so the rows are read with Items() instead of Rows() and may be none at all.
    items.spoilers = {MakeSpoiler({})};
    for (const Json& row : table["spoilers"].Items()) {
        spoilers.push_back(BuildSpoiler(ReadSpoilerDesign(row), spoilerPaint));
        items.spoilers.push_back(MakeSpoiler(spoilers.back()));
    }
}

std::shared_ptr<TruckCatalogue> TruckCatalogue::Read(const std::filesystem::path& folder) {
    auto catalogue = std::make_shared<TruckCatalogue>();
    catalogue->ReadVehicles(folder / "vehicles.json");
    catalogue->ReadCustomization(folder / "customization.json");
    return catalogue;
}

void TruckCatalogue::Register() {
    Resources::Register(kResourceName, [] { return Read(Folders::Assets()); });
}

std::shared_ptr<TruckCatalogue> TruckCatalogue::Get() {
    auto catalogue = Resources::Load<TruckCatalogue>(kResourceName);
    // Throwing here lets callers use the result without a null check, as BuildCatalogueTruck()
    // does.
    if (!catalogue) throw AbsentError("The truck catalogue is not available");
    return catalogue;
}

TruckModel BuildCatalogueTruck(SceneObject& root, int vehicleId) {
    const auto catalogue = TruckCatalogue::Get();
    // at() throws std::out_of_range for an id that is not in the list, a negative one included,
    // since it turns into a huge index.
    TruckModel model = BuildTruck(root, catalogue->designs.at(vehicleId));
    root.AddComponent<CustomizationsGetter>([&](CustomizationsGetter& look) {
        look.globalDatabase = catalogue->customizationDatabase;
        look.profile = catalogue->GetVehicle(vehicleId);
        look.vehicleID = vehicleId;
        look.bodyMaterial = model.bodyMaterial;
        look.rimMaterial = model.rimMaterial;
        look.glassMaterial = model.glassMaterial;
        look.caliperMaterial = model.caliperMaterial;
        look.frontPlate = model.frontPlate.renderer;
        look.backPlate = model.backPlate.renderer;
        look.plateTextFront = model.frontPlate.text;
        look.plateTextBack = model.backPlate.text;

        const auto& wheels = model.wheels;
        // The fixed slots rely on the order in which AddWheels() adds the axles, the front one and
        // then the rear ones, with left before right.
        look.rimFLRenderer = wheels[0].rim;
        look.rimFRRenderer = wheels[1].rim;
        look.rimRLRenderer = wheels[2].rim;
        look.rimRRRenderer = wheels[3].rim;
        // Wheels from the fifth on belong to a second rear axle. With a single rear axle the span
        // is empty.
        for (const WheelModel& wheel : std::span(wheels).subspan(4)) {
            (wheel.IsLeft() ? look.extraLeftRim : look.extraRightRim).push_back(wheel.rim);
        }
        // Taken by value, because the materials are changed for this truck while the catalogue's
        // own spoiler must keep spoilerPaint for the next one. Sharing the body's material lets a
        // new body colour reach the spoiler too.
        for (Prop spoiler : catalogue->spoilers) {
            std::ranges::replace(spoiler.materials, catalogue->spoilerPaint, model.bodyMaterial);
            look.spoilers.emplace_back(spoiler.AddTo(*model.spoilerMount, "Spoiler").Owner());
            // All start hidden, which is the look of item 0. Entry k here is item k + 1 of the
            // customization list.
            look.spoilers.back()->SetActive(false);
        }
    });
    return model;
}

}  // namespace Vrell::Content
