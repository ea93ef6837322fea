/*
 * Plays through the garage from buying the first truck to taking photos of it, with real menus and
 * a real save. Clicks move between the garage, upgrade and customization screens, and each step is
 * checked in three places: the widgets, the truck on show and the profile read back. Starting cash
 * is chosen to the coin, so a price that is wrong by one fails. The truck on show and the active
 * camera are looked up afresh each time, as both change while the test runs. The photo cases hold
 * the pointer on the truck and look for files in the test's data folder.
 */
#include <fstream>

#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/text/WorldText.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/menus/customization/CustomizationCameraManager.h"
#include "game/menus/customization/CustomizationsManager.h"
#include "game/menus/garage/CarDataManager.h"
#include "game/menus/garage/GarageCameraView.h"
#include "game/menus/garage/GarageDragToSnapshot.h"
#include "game/menus/garage/GarageUI.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/garage/UpgradeUI.h"
#include "tests/content/screens/menus/MenuTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class GarageTest : public MenuTest {
protected:
    static GarageVehicleManager& Showroom() { return *GarageVehicleManager::Instance(); }
    // Looked up on every call, because the carousel swaps the object on show.
    static CustomizationsGetter& Truck() { return Showroom().ShownObject()->Require<CustomizationsGetter>(); }
    static CustomizationCameraManager& Cameras() { return *CustomizationCameraManager::Instance(); }
    static VirtualCamera* View() {
        return LevelArchitecture::GlobalCameraStack::Instance()->cameraBrain->ActiveCamera();
    }
    static const VehicleProfile& Catalogue(int id) { return *VehicleDatabase::Instance()->GetVehicle(id); }

    void HoldTheTruck(float seconds) {
        // The point has to miss every button, and it also lies within the 960 by 540 screen that
        // one test sets.
        player.Press(Vec2(800, 360));
        RunFor(seconds);
        player.Release();
    }
    fs::path Album() const { return DataFolder() / "Pictures" / "Haulmere"; }
};

TEST_F(GarageTest, TheFirstTruckMustBeTakenAndIsFree) {
    OpenMenu();
    player.Click("PLAY");
    player.WaitFor("BUY");
    EXPECT_FALSE(player.Reachable("PLAY") || player.Reachable("UPGRADE") || player.Reachable("CUSTOMIZE"));
    player.Click("BUY");
    EXPECT_EQ(Top<GarageUI>()->priceText->GetText(), "VEHICLE UNLOCKED");
    EXPECT_TRUE(player.Reachable("PLAY"));
    // The cash is the same after buying, so the first truck cost nothing.
    EXPECT_EQ(Saved().cash, 500);
}

TEST_F(GarageTest, ATruckSellsForItsPriceAndNotOneLess) {
    // One coin short of the second truck, so the refusal tests the exact edge of the price.
    OpenGarage(Catalogue(1).vehiclePrice - 1);
    player.Click("NEXT");
    player.Click("BUY");
    EXPECT_EQ(Dialog(), "Not enough cash!");
    EXPECT_FALSE(SaveManager::GetVehicleData(1).isUnlocked);
    player.Press(Key::Escape);
    EXPECT_EQ(Dialog(), "");
    ASSERT_TRUE(Top<GarageUI>()) << "the key that closed the toast also went back";

    // The missing coin makes the price exactly, and the purchase leaves 0.
    CarDataManager::AddCoins(1);
    player.Click("BUY");
    EXPECT_EQ(Saved().cash, 0);
    EXPECT_TRUE(SaveManager::GetVehicleData(1).isUnlocked);
    // Buying does not select. The choice is saved only when the player goes on with PLAY.
    EXPECT_EQ(Saved().selectedVehicleIndex, 0);
    player.Click("PLAY");
    EXPECT_EQ(Saved().selectedVehicleIndex, 1);
}

TEST_F(GarageTest, TheCarouselStartsInsideTheCatalogueWrapsAndReusesItsTrucks) {
    // An index beyond the catalogue, as a damaged or older save might hold; the showroom must fall
    // back to 0.
    SaveManager::Data().selectedVehicleIndex = 99;
    OpenGarage(0);
    const SceneObject* first = Showroom().ShownObject();
    EXPECT_EQ(Showroom().counter, 0);
    player.Click("PREVIOUS");
    EXPECT_EQ(Top<GarageUI>()->vehicleNameText->GetText(),
              VehicleDatabase::Instance()->allVehicles.back()->vehicleName);
    EXPECT_FALSE(first->IsActiveSelf());
    player.Click("NEXT");
    // Going round and back shows the very same object: it was only switched off, not built again.
    ASSERT_EQ(Showroom().ShownObject(), first);

    const LensFlare& flare = *first->Require<MenuVehicle>().allFlares.front();
    // The flares come on with a delay after the truck appears: still dark after 0.9 seconds, lit
    // by 1.1.
    RunFor(0.9f);
    EXPECT_FALSE(flare.IsLive());
    RunFor(0.2f);
    EXPECT_TRUE(flare.IsLive());
}

TEST_F(GarageTest, UpgradesCostTheirStagesAndShowInTheGarage) {
    // 85,000 pays for all three power stages. The row shows 25,000 and 50,000 for the second and
    // third, which leaves 10,000 for the first. The other 5,999 must not be enough for brakes.
    OpenGarage(85'000 + 5'999);
    GameEventSystem::OnCoinsUpdated.Subscribe([this] { states.emplace_back("coins"); });
    GameEventSystem::OnVehicleUpgraded.Subscribe([this] { states.emplace_back("upgraded"); });
    GameEventSystem::OnVehicleUpgradedWithStat.Subscribe([this](const std::string& stat) { states.push_back(stat); });
    player.Click("UPGRADE");
    const UpgradeableButton& row = *Top<UpgradeUI>()->powerUpgradeButton;
    const float base = Catalogue(0).powerOfVehicle;
    const float span = Catalogue(0).maxPowerOfVehicle - base;
    // Each price is the one shown after the click, so it belongs to the following stage. The
    // shares are the parts of the way from base to maximum power that the stages reach: a third, a
    // half and all of it.
    for (const auto& [price, share] : {std::pair{"25,000", 1.0f / 3}, {"50,000", 0.5f}, {"MAXED", 1.0f}}) {
        states.clear();
        // The preview before the click must equal the real value after it.
        EXPECT_FLOAT_EQ(row.nextFill->FillAmount(), base + span * share);
        player.Click("POWER");
        EXPECT_EQ(row.priceText->GetText(), price);
        EXPECT_FLOAT_EQ(row.currentFill->FillAmount(), base + span * share);
        EXPECT_THAT(states, ElementsAre("coins", "upgraded", "power", "upgraded"));
    }
    // Neither a stat at its last stage nor an unknown name can be upgraded, and neither refusal
    // opens a dialog.
    EXPECT_FALSE(CarDataManager::Instance()->UpgradeStat("Power"));
    EXPECT_FALSE(CarDataManager::Instance()->UpgradeStat("horn"));
    EXPECT_EQ(Dialog(), "");

    player.Click("BRAKES");
    EXPECT_EQ(Dialog(), "Not Enough Coins");
    EXPECT_EQ(Saved().cash, 5'999);
    EXPECT_EQ(SaveManager::GetVehicleData(0).powerStage, 3);
    EXPECT_EQ(SaveManager::GetVehicleData(0).brakesStage, 0);
    player.Click("DONE");
    // The garage bar must show the upgrade on return, without the truck being changed.
    EXPECT_FLOAT_EQ(Top<GarageUI>()->powerFillBar->FillAmount(), base + span);
}

TEST_F(GarageTest, ALookIsPaidForAsAWholeAndThenSaved) {
    // The paint and the spoiler chosen below cost 1000 together, so this is one coin short for the
    // whole look.
    OpenGarage(999);
    player.Click("CUSTOMIZE");
    player.Click("Item 3");
    // The paint shows on the truck at once, before anything is paid.
    EXPECT_EQ(Truck().bodyMaterial->color, Catalogue(0).bodyColors[3]);
    player.Click("SPOILER");
    player.Click("Item 2");
    EXPECT_EQ(View(), Cameras().spoilerCam);
    // Spoiler items are one ahead of the list of objects, so item 2 shows the object at index 1,
    // while paint item 3 is colour 3.
    EXPECT_TRUE(Truck().spoilers[1]->IsActiveSelf());
    EXPECT_EQ(Top<CustomizationsManager>()->priceText->GetText(), "1000");
    EXPECT_FALSE(player.Reachable("SAVE"));

    player.Click("BUY");
    EXPECT_EQ(Dialog(), "Not Enough Cash!");
    EXPECT_EQ(SaveManager::Data().cash, 999);
    // Nothing is sold in part: the paint stays locked even though only the total was too high.
    EXPECT_TRUE(SaveManager::GetVehicleData(0).unlockedBodyPaints.empty());
    player.Click("OK");

    CarDataManager::AddCoins(1);
    player.Click("BUY");
    player.Click("SAVE");
    player.WaitFor("NEXT");
    EXPECT_EQ(View(), Cameras().defaultCam);
    EXPECT_EQ(Saved().cash, 0);
    EXPECT_EQ(SaveManager::GetVehicleData(0).bodyPaintIndex, 3);
    EXPECT_EQ(SaveManager::GetVehicleData(0).spoilerIndex, 2);
}

TEST_F(GarageTest, DiscardingBringsTheOldLookBackButKeepsPurchasesAndThePlateText) {
    OpenGarage(500);
    player.Click("CUSTOMIZE");
    player.Click("Item 3");
    player.Click("BUY");
    player.Click("PLATE");
    player.Click("PLATE TEXT");
    // The caret goes to the end first, so the eight deletions take the tail of the old text and
    // leave "Brovane".
    player.Press(Key::End);
    for (int letter = 0; letter < 8; ++letter) player.Press(Key::Backspace);
    player.Type("<b>1");
    player.Press(Key::Enter);
    ASSERT_TRUE(Top<CustomizationsManager>()) << "the key that ended the text also pressed Save";
    EXPECT_EQ(Truck().plateTextBack->GetText(), "Brovane<b>1");
    // All 11 characters are drawn, 7 of the name and 4 typed. If the plate read "<b>" as markup,
    // only 8 would be left.
    EXPECT_EQ(Truck().plateTextFront->ShownCharacters().size(), 11u);

    player.Click("BACK");
    EXPECT_EQ(Dialog(), "Unsaved Changes");
    player.Click("Stay");
    ASSERT_TRUE(Top<CustomizationsManager>());
    player.Click("BACK");
    player.Click("Discard & Leave");
    EXPECT_TRUE(Top<GarageUI>());
    EXPECT_EQ(Truck().bodyMaterial->color, Catalogue(0).bodyColors[0]);
    // The plate text was stored when it was entered, and the paint when it was bought, so
    // discarding the look undoes neither.
    EXPECT_EQ(Saved().vehicleData[0].plateText, "Brovane<b>1");
    EXPECT_THAT(Saved().vehicleData[0].unlockedBodyPaints, ElementsAre(3));
}

TEST_F(GarageTest, AShortPressLooksRoundAndALongOneOpensPhotoMode) {
    OpenGarage(0);
    // A press of 1.4 seconds is still too short for photo mode; the other photo tests show that
    // 1.7 is enough.
    HoldTheTruck(1.4f);
    EXPECT_TRUE(Top<GarageUI>());
    EXPECT_TRUE(player.Reachable("PLAY"));
    EXPECT_EQ(View(), Cameras().defaultCam);

    HoldTheTruck(3.5f);
    // Photo mode is a view of its own on top of the two already open.
    EXPECT_EQ(GlobalViewStack::Instance()->Count(), 3);
    EXPECT_FALSE(player.Reachable("PLAY") || player.Reachable("BACK"));
    EXPECT_EQ(View(), Cameras().freeLookCam);
    player.Click("CLOSE");
    player.WaitFor("PLAY");
    player.WaitFor("BACK");
    EXPECT_EQ(View(), Cameras().defaultCam);
}

TEST_F(GarageTest, TwoPhotosInOneSecondBothSurvive) {
    OpenGarage(0);
    Screen::SetSize({960, 540});
    HoldTheTruck(1.7f);
    for (int photo = 0; photo < 2; ++photo) {
        // The clock is put back before each photo, so both get the same name to the second and the
        // later one must take the suffix "_2".
        WallClock::Set(*WallClock::Parse("2026-12-18 10:10:08", "%Y-%m-%d %H:%M:%S"));
        player.Click("SHUTTER");
        Frames(2);
    }
    EXPECT_TRUE(fs::exists(Album() / "Snapshot_20261218_101008.png"));
    EXPECT_TRUE(fs::exists(Album() / "Snapshot_20261218_101008_2.png"));
    EXPECT_THAT(states, ElementsAre("SNAPSHOT_SAVED", "SNAPSHOT_SAVED"));
}

TEST_F(GarageTest, AnUnwritableGalleryIsLoggedAndTheShutterWorksAgain) {
    // A plain file with the folder's name makes it impossible to create the album beneath it.
    std::ofstream(DataFolder() / "Pictures") << "a file where the folder belongs";
    OpenGarage(0);
    HoldTheTruck(1.7f);
    player.Click("SHUTTER");
    Frames(2);
    EXPECT_TRUE(TakeError("[GarageCameraView] Failed to save snapshot: "));
    EXPECT_TRUE(states.empty());

    // With the obstacle gone the next click must save, which shows that the failure did not leave
    // the shutter blocked.
    fs::remove(DataFolder() / "Pictures");
    player.Click("SHUTTER");
    Frames(2);
    EXPECT_THAT(states, ElementsAre("SNAPSHOT_SAVED"));
}

TEST_F(GarageTest, WithoutAViewStackALongPressGivesTheInterfaceBack) {
    auto& group = Spawn<CanvasGroup>();
    // Spawned alone, without opening the menu, so there is no view stack for the photo view to go
    // on.
    auto& look = Spawn<Gameplay::GarageDragToSnapshot>();
    look.groupsToHide = {group};
    look.OnPointerDown({});
    EXPECT_EQ(group.alpha, 0);
    // Long enough for the hold to complete and try to open the view. The failure must then undo
    // the hiding, or the interface would stay invisible.
    RunFor(1.6f);
    EXPECT_TRUE(TakeError("No GlobalViewStack found!"));
    EXPECT_EQ(group.alpha, 1);
    EXPECT_FALSE(look.isSnapshotViewOpen);
}

}  // namespace
