/*
 * Checks which instance of a singleton component survives scene loads and when Instance makes one
 * itself. LoadSceneWithDispatcher rebuilds the same small scene each time, so a second call brings
 * a rival for the instance left by the first. A persistent instance wins over the newcomer, while
 * a non-persistent one goes with its scene.
 */
#include "engine/scene/Scenes.h"
#include "game/utility/VrellSingleton.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

// Being its own template argument, this empty class gives the tests a singleton separate from the
// game's.
class Dispatcher : public Vrell::Utils::VrellSingleton<Dispatcher> {};

class VrellSingletonTest : public EngineTest {
protected:
    void LoadSceneWithDispatcher(bool persistent) {
        Scenes::Register("Scene", [persistent] {
            SceneObject& parent = SceneObject::Create("Parent");
            parent.GetTransform().SetPosition({5, 0, 0});
            parent.AddChild("Child", {0, 1, 0}).AddComponent<Dispatcher>().IsPersistent = persistent;
        });
        Scenes::Load("Scene");
        Frames();
    }
};

TEST_F(VrellSingletonTest, TheFirstInstanceLeavesItsParentAndOutlivesLaterCopies) {
    LoadSceneWithDispatcher(true);
    const Ref<Dispatcher> first = Dispatcher::Current();
    EXPECT_EQ(first->Owner().Parent(), nullptr);
    // The parent stood at x 5 and the child at y 1 within it; leaving the parent must keep that
    // sum.
    EXPECT_EQ(first->GetTransform().Position(), Vec3(5, 1, 0));

    LoadSceneWithDispatcher(true);
    EXPECT_THAT(FindAll<Dispatcher>(), testing::ElementsAre(first.Get()));
    EXPECT_EQ(Dispatcher::Instance(), first.Get());
}

TEST_F(VrellSingletonTest, OneThatIsNotPersistentIsReplacedByTheNextScenes) {
    LoadSceneWithDispatcher(false);
    const Ref<Dispatcher> first = Dispatcher::Current();
    LoadSceneWithDispatcher(false);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Dispatcher::HasInstance());
}

TEST_F(VrellSingletonTest, InstanceCreatesOneWhenNoneIsActive) {
    SceneObject& asleep = SceneObject::Create("Asleep");
    // An inactive object does not register its component, so Instance has to create another.
    asleep.SetActive(false);
    asleep.AddComponent<Dispatcher>();
    EXPECT_FALSE(Dispatcher::HasInstance());

    Dispatcher* made = Dispatcher::Instance();
    EXPECT_EQ(made->Name(), "Dispatcher_AutoCreated");
    EXPECT_EQ(Dispatcher::Instance(), made);

    made->Owner().DestroyNow();
    // HasInstance only asks. Calling Instance here would create a new one.
    EXPECT_FALSE(Dispatcher::HasInstance());
}

TEST_F(VrellSingletonTest, OneCreatedOnBehalfOfABuilderOutlivesTheScene) {
    Ref<Dispatcher> made;
    // Made while a builder is running, the instance must still not belong to what that builder
    // makes.
    Build([&] { made = Dispatcher::Instance(); });
    LoadSceneWithDispatcher(true);
    EXPECT_TRUE(made);
}

}  // namespace
