/*
 * Covers four menu components that share no state: a view that closes itself, the look of a mode
 * button, a camera rig and copied lens flares. Each test builds its component by hand, calls it
 * the way a menu would and checks the objects it leaves behind. Where something should outlast a
 * change, the test makes that change in between.
 */
#include "engine/scene/Time.h"
#include "game/menus/customization/CustomizationCameraManager.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/levels/ModeSelectionUI.h"
#include "game/menus/start/StartingSceneTransitions.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;

namespace {

/// Menu components that no screen uses at present, so that no other test would notice them break.
class SparePartsTest : public EngineTest {};

TEST_F(SparePartsTest, AViewClosesItselfOnceEvenWhileTheGameIsPaused) {
    // With scaled time stopped, the two seconds until closing must be counted in real time. Checks
    // at 1.9 and 2.1 bracket them.
    Time::SetScale(0);
    SceneObject& view = Spawn<AutoCloseLoadingView>().Owner();
    RunFor(1.9f);
    EXPECT_TRUE(view.IsActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(view.IsActiveSelf());
    view.SetActive(true);
    // Longer than the first wait, so a timer started again by the activation would have closed the
    // view.
    RunFor(3);
    EXPECT_TRUE(view.IsActiveSelf());
}

TEST_F(SparePartsTest, AModeButtonKeepsNothingOfItsLastLook) {
    auto& look = Spawn<ModeButtonUi>();
    look.ModeButton = Spawn<Button>();
    look.lockImage = SceneObject::Create("Lock");
    look.FramGlow = SceneObject::Create("Glow");
    look.Selected();
    look.locked();
    // Both have to be off. The glow was switched on by Selected just before, so locked must clear
    // it and not merely add the lock.
    EXPECT_FALSE(look.ModeButton->IsInteractable() || look.FramGlow->IsActiveSelf());
    EXPECT_TRUE(look.lockImage->IsActiveSelf());
    look.Selected();
    EXPECT_TRUE(look.ModeButton->IsInteractable() && look.FramGlow->IsActiveSelf());
    EXPECT_FALSE(look.lockImage->IsActiveSelf());
}

TEST_F(SparePartsTest, APreviewRigIsOffsetInWorldAxesAndThenFollowsItsPart) {
    auto& rig = Spawn<ModificationCameraPreview>();
    rig.dollyPosition = SceneObject::Create("Dolly").GetTransform();
    rig.virtualCamera = Spawn<VirtualCamera>();
    rig.offset = {2, 0, 0};
    Transform& part = SceneObject::Create("Part").GetTransform();
    // The quarter turn separates the two readings of the offset: in world axes the rig goes to 2,
    // 1, 0, in the part's own axes it would be shifted along z.
    part.SetPositionAndRotation({0, 1, 0}, AngleAxis(90, kUp));
    rig.InitiateCamera(part);
    // No frame runs after this, so the rig has to follow through its place in the hierarchy, not
    // through an update.
    part.SetLocalPosition({0, 1, 5});
    EXPECT_LT(glm::distance(rig.dollyPosition->Position(), Vec3(2, 1, 5)), 0.001f);
    EXPECT_LT(glm::distance(rig.dollyPosition->Rotation() * kForward, -kForward), 0.001f);
}

TEST_F(SparePartsTest, DuplicatedFlaresLightUpWhereTheOriginalsAre) {
    auto& truck = Spawn<MenuVehicle>();
    truck.Owner().AddChild("Flare", {1, 2, 3}).AddComponent<LensFlare>();
    truck.GetLenses();
    const MenuVehicle& twin = truck.DuplicateLenses();
    // With the original gone, the twin's flares cannot be borrowed from it.
    truck.Owner().Destroy();
    // Time for the destruction and for the copies to light up, which need not happen at once.
    RunFor(1.1f);
    // Stops the test here if the list is wrong, since the next lines index into it.
    ASSERT_EQ(twin.allFlares.size(), 1u);
    EXPECT_TRUE(twin.allFlares[0]->IsLive());
    EXPECT_EQ(twin.allFlares[0]->GetTransform().Position(), Vec3(1, 2, 3));
}

}  // namespace
