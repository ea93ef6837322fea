/*
 * Photographs truck and trailer models on an empty stage, without loading a game scene. Each leg
 * makes an Apron, which holds the ground, sun and camera, puts one subject at a time on it and
 * shoots it from given bearings. The legs cover the catalogue's designs, day and night views,
 * trailers with their tractors, and a customized truck followed by the item icons.
 */
#include <fmt/format.h>

#include "content/props/MeshBuilder.h"
#include "content/trucks/TrailerModel.h"
#include "content/trucks/TruckCatalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/SaveManager.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::Content;

namespace Playtest {
namespace {

/// A bare apron in the sun, with a camera that walks round whatever stands on it.
class Apron {
public:
    explicit Apron(Tour& running) : tour(running) {
        SceneObject& root = SceneObject::Create("Apron");
        MeshBuilder().Paint(Color::Hex(0x7C7F84)).Quad({}, {2000, 2000}, kUp).AddTo(root, "Ground").castShadows = false;
        root.AddChild("Sun", {}, Euler(42, 235, 0)).AddComponent<Light>();
        camera = root.AddChild("Camera").AddComponent<Camera>();
    }

    /// Takes the place of the last subject.
    SceneObject& NewSubject() {
        // The old subject goes at once rather than later, so that two never stand in the same
        // picture. The first call finds none to destroy.
        if (subject) subject->DestroyNow();
        subject = SceneObject::Create("Subject");
        return *subject;
    }

    /// A bearing of 0 is from the front, and 90 from the right.
    void Shoot(std::string_view name, float bearing, float elevation = 7, float distance = 14,
               const Vec3& at = {0, 1.8f, 0.3f}) {
        // The eye is the aimed point plus a forward vector, pitched up by the elevation, turned by
        // the bearing and stretched to the distance. With the defaults it sits 14 * sin 7, about
        // 1.7, above the aim, so at a height of 3.5.
        ShootFrom(name, at + Euler(-elevation, bearing, 0) * kForward * distance, at, 26);
    }

    void ShootFrom(std::string_view name, const Vec3& eye, const Vec3& at, float fieldOfView) {
        camera->fieldOfView = fieldOfView;
        camera->GetTransform().SetPosition(eye);
        camera->GetTransform().LookAt(at);
        // Photographing runs one more frame, so the picture shows the third frame after the camera
        // moved.
        tour.GetPlayer().Frames(2);
        tour.Shoot(name);
    }

private:
    Tour& tour;
    Ref<Camera> camera;
    Ref<SceneObject> subject;
};

void SwitchOn(const LampModels& lamps) {
    for (SceneObject* lamp : {lamps.head, lamps.tail, lamps.brake, lamps.rightIndicator}) lamp->SetActive(true);
}

const TourLeg kRange("truck-range", [](Tour& tour) {
    Apron apron(tour);
    for (int id = 0; id < std::ssize(TruckCatalogue::Get()->designs); ++id) {
        const TruckModel truck = BuildCatalogueTruck(apron.NewSubject(), id);
        apron.Shoot(fmt::format("truck-{:02}-front", id), 40);
        apron.Shoot(fmt::format("truck-{:02}-back", id), 138, 14, 16);
        // Looks from the driver's eye at a point 1 ahead and 0.1 lower, so about 6 degrees down,
        // with a wider view than the outside pictures have.
        apron.ShootFrom(fmt::format("truck-{:02}-cab", id), truck.driverEye, truck.driverEye + Vec3(0, -0.1f, 1), 60);
        // The truck's id doubles as the index of the spoiler to show, so the mount needs a child
        // for each design. This follows the other three pictures, which are taken before it is
        // switched on.
        truck.spoilerMount->GetTransform().Children().at(id)->Owner().SetActive(true);
        apron.Shoot(fmt::format("truck-{:02}-spoiler", id), 70, 12, 8, truck.spoilerMount->GetTransform().Position());
    }
});

const TourLeg kWalkround("truck-walkround", [](Tour& tour) {
    Apron apron(tour);
    const TruckModel truck = BuildCatalogueTruck(apron.NewSubject(), 0);
    const auto walkRound = [&](std::string_view time) {
        for (const auto& [side, bearing] : {std::pair{"front", 12.0f}, {"side", 90.0f}, {"back", 172.0f}}) {
            apron.Shoot(fmt::format("truck-{}-{}", time, side), bearing);
        }
    };
    walkRound("day");

    // The same truck stays for both rounds, so the sky and the lamps may change only after the day
    // pictures are done.
    SceneLighting::Current().sky = SkyMaterial::Night();
    SwitchOn(truck.lamps);
    walkRound("night");
});

const TourLeg kTrailers("truck-trailers", [](Tour& tour) {
    Apron apron(tour);
    using Kind = TrailerDesign::Kind;
    int vehicleId = 0;
    for (const auto& [name, kind] : {std::pair{"box", Kind::Box},
                                     {"flatbed", Kind::Flatbed},
                                     {"tanker", Kind::Tanker},
                                     {"container", Kind::Container}}) {
        SceneObject& rig = apron.NewSubject();
        const TrailerModel trailer = BuildTrailer(rig, {.kind = kind});
        SceneObject& tractor = rig.AddChild("Tractor");
        // Moves the tractor so that its fifth wheel meets the kingpin. With a kingpin at z 4 and a
        // fifth wheel at z -2, the tractor goes to 6, and 6 - 2 is 4 again. This holds while the
        // tractor is not turned within the rig.
        tractor.GetTransform().SetLocalPosition(trailer.kingpin - BuildCatalogueTruck(tractor, vehicleId).fifthWheel);
        apron.Shoot(fmt::format("trailer-{}-front", name), 58, 9, 24, {0, 1.8f, 2.6f});
        apron.Shoot(fmt::format("trailer-{}-back", name), 148, 12, 21, {0, 1.6f, -0.5f});
        // The four trailers are pulled by trucks 0, 6, 12 and 18, so the catalogue must reach id
        // 18.
        vehicleId += 6;
    }
});

/// Lays the icons of a list out in rows, from the given row down.
template <class Item>
void AddIcons(SceneObject& canvas, const std::vector<Item>& items, int firstRow) {
    constexpr int kColumns = 12;
    constexpr float kCell = 150;
    for (int i = 0; i < std::ssize(items); ++i) {
        SceneObject& tile = canvas.AddChild("Icon");
        auto& rect = tile.AddComponent<RectTransform>();
        const Vec2 size = items[i].icon->Size();
        const int row = firstRow + i / kColumns;
        // Dividing by the width makes every icon 142 wide and keeps its proportions: 256 by 128
        // becomes 142 by 71. The width must not be zero.
        rect.SetSize(size / size.x * (kCell - 8));
        // Columns 0 to 11 become -5.5 to 5.5, which centres a full row. Row 0 lies 450 above the
        // anchor and row 6 lies 450 below it.
        rect.SetAnchoredPosition(Vec2(i % kColumns - 5.5f, 3 - row) * kCell);
        tile.AddComponent<Image>().SetSprite(items[i].icon);
    }
}

const TourLeg kCustomization("truck-customization", [](Tour& tour) {
    Apron apron(tour);
    VehicleSaveData& look = SaveManager::GetVehicleData(3);
    // Writes through the reference into the saved data. It must happen before the truck is built,
    // as the build is handed only the id.
    look = {.id = 3,
            .bodyPaintIndex = 8,
            .rimIndex = 8,
            .windowPaintIndex = 7,
            .rimPaintIndex = 2,
            .caliperPaintIndex = 3,
            .spoilerIndex = 17,
            .plateIndex = 4,
            .plateText = "<b>BIG RIG"};
    const TruckModel truck = BuildCatalogueTruck(apron.NewSubject(), look.id);
    apron.Shoot("truck-customized", 40);
    apron.Shoot("truck-customized-wheel", 55, 5, 5, truck.wheels[1].centre + kForward * 0.6f);

    const CustomizationDatabase& items = *TruckCatalogue::Get()->customizationDatabase;
    // This destroys the customized truck, so nothing of it may be used from here on.
    SceneObject& canvas = apron.NewSubject();
    canvas.AddComponent<Canvas>();
    // The starting rows leave room for 48 rims and 24 spoilers; more would run into the next list.
    AddIcons(canvas, items.rims, 0);
    AddIcons(canvas, items.spoilers, 4);
    AddIcons(canvas, items.plates, 6);
    // At an elevation of 80 the camera looks almost straight down, so bare ground fills its view.
    apron.Shoot("truck-item-icons", 0, 80);
});

}  // namespace
}  // namespace Playtest
