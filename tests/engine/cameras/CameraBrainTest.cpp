/*
 * Moves virtual cameras in and out and checks where the brain puts the real camera. The brain sits
 * on the same object as the output camera and, as frames run, follows the view of highest
 * priority, blending, cutting or applying an override. The views differ in x, so a single
 * coordinate shows how far a blend has come.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/FreeLookCamera.h"
#include "engine/render/Camera.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

class CameraBrainTest : public UiTest {
protected:
    static VirtualCamera& ViewAt(float x, int priority) {
        auto& camera = Spawn<VirtualCamera>();
        camera.priority = priority;
        camera.GetTransform().SetPosition({x, 0, 0});
        return camera;
    }
    float ShownX() const { return output.GetTransform().Position().x; }

    // Must be declared before brain, which is added to this camera's object.
    Camera& output = Spawn<Camera>();
    CameraBrain& brain = output.Owner().AddComponent<CameraBrain>();
};

TEST_F(CameraBrainTest, BlendsToTheHighestPriorityEvenWhilePausedAndBackWhenThatGoes) {
    ViewAt(10, 1);
    Frames();
    EXPECT_EQ(ShownX(), 10) << "the first view is cut to";

    Time::SetScale(0);
    VirtualCamera& higher = ViewAt(30, 2);
    higher.fieldOfView = 20;
    RunFor(0.4f);
    // Halfway from 10 to 30 after 0.4 seconds, although game time stands still.
    EXPECT_NEAR(ShownX(), 20, 1);
    RunFor(0.5f);
    EXPECT_EQ(ShownX(), 30);
    EXPECT_EQ(output.fieldOfView, 20);

    higher.Owner().DestroyNow();
    Frames(2);
    // The way back begins at 30, even though the camera that stood there is gone.
    EXPECT_GT(ShownX(), 29);
    RunFor(1);
    EXPECT_EQ(ShownX(), 10);
}

TEST_F(CameraBrainTest, AnInterruptedBlendGoesOnFromWhereItWasAndAFarViewIsCutTo) {
    ViewAt(0, 1);
    Frames();
    ViewAt(40, 2);
    RunFor(0.4f);
    const float halfway = ShownX();
    ViewAt(-40, 3);
    Frames();
    // The new blend sets out from the point where the old one was interrupted, not from either of
    // its ends.
    EXPECT_NEAR(ShownX(), halfway, 0.5f);

    ViewAt(900, 4);
    Frames();
    EXPECT_EQ(ShownX(), 900);
}

TEST_F(CameraBrainTest, AnOverrideBeatsPrioritiesUntilItIsCleared) {
    ViewAt(0, 100);
    // With null as the first view the override starts from the one that priorities choose, at 0. A
    // weight of 0.25 towards 40 then gives 10.
    brain.SetOverride(nullptr, &ViewAt(40, 0), 0.25f);
    Frames();
    EXPECT_EQ(ShownX(), 10);
    brain.ClearOverride();
    Frames();
    EXPECT_EQ(ShownX(), 0);
}

TEST_F(CameraBrainTest, AShakeDiesAway) {
    ViewAt(0, 1);
    CameraBrain::Shake(3, 0.5f);
    Frames(4);
    EXPECT_GT(Angle(output.GetTransform().Rotation(), Quat{}), 0.5f);
    RunFor(0.5f);
    EXPECT_LT(Angle(output.GetTransform().Rotation(), Quat{}), 0.01f);
}

TEST_F(CameraBrainTest, FreeLookOrbitsByDraggingButNotFromAControl) {
    auto& orbit = Spawn<FreeLookCamera>();
    orbit.lookAt = SceneObject::Create("Crane").GetTransform();
    orbit.dragDegrees = 90;
    Box(Root(), {0, 0}, {200, 200});
    Frames();

    // Begins on the box, so it does not turn the orbit even after the pointer has left the box.
    Drag({100, 100}, {1180, 100});
    EXPECT_EQ(orbit.horizontalAxis, 0);

    // Begins beside the box. Its 1080 across turn the orbit by dragDegrees, and its 1000 upwards
    // run into the vertical limit.
    Drag({300, 1000}, {1380, 0});
    RunFor(1);
    EXPECT_NEAR(orbit.horizontalAxis, 90, 0.01f);
    EXPECT_EQ(orbit.verticalAxis, orbit.maxVertical);
    const Transform& eye = output.GetTransform();
    EXPECT_LT(glm::length(eye.Position() + eye.Forward() * orbit.distance), 0.01f) << "it looks at the crane";
    // Turned by 90 degrees the camera looks along +x, so it stands on the negative side of the
    // crane.
    EXPECT_LT(eye.Position().x, -1);
}

}  // namespace
