/*
 * Checks the life of components, objects, templates, resources and scenes, largely by the order in
 * which hooks run. A Probe raises a signal from its hooks; Watch appends those reports to a shared
 * trace, while On runs an extra action inside a chosen hook. Tests build objects, advance frames
 * and compare the trace, which is emptied on reading, so an expectation covers only what happened
 * since the last one. Probes made with Spawn alone do not appear in the trace.
 */
#include "engine/core/Service.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Reports each hook as its name, a colon and the object's name.
class Probe : public Component {
public:
    Signal<std::string> ran;

protected:
    void OnCreate() override { Report("create"); }
    void OnEnable() override { Report("enable"); }
    void OnFirstFrame() override { Report("first"); }
    void OnPhysicsStep() override { Report("physics"); }
    void OnFrame() override { Report("frame"); }
    void OnLateFrame() override { Report("late"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroy() override { Report("destroy"); }

private:
    void Report(const std::string& hook) { ran.Raise(hook + ":" + Name()); }
};

class EarlyProbe : public Probe {
public:
    static constexpr int kExecutionOrder = -1;
};

class SceneTest : public EngineTest {
protected:
    template <class T = Probe>
    T& Watch(SceneObject& object) {
        // The signal is wired in the initializer, which runs before the creation hook; wired any
        // later, "create" would be missing from the trace. The lambda holds its own share of the
        // string.
        return object.AddComponent<T>(
            [this](T& probe) { probe.ran.Wire([hooks = trace](const std::string& hook) { *hooks += hook + " "; }); });
    }
    static void On(Probe& probe, std::string hook, std::function<void()> action) {
        probe.ran.Subscribe([=](const std::string& ran) {
            // Matches by prefix, so "frame" accepts "frame:m" without knowing the object's name.
            if (ran.starts_with(hook)) action();
        });
    }
    std::string Trace() { return std::exchange(*trace, {}); }

private:
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();  ///< Hooks also run after the test.
};

TEST_F(SceneTest, WhatIsBuiltTogetherGoesThroughEachHookTogetherInExecutionOrder) {
    Build([&] {
        Watch(SceneObject::Create("b"));
        Watch<EarlyProbe>(SceneObject::Create("a"));
        // No hook runs until the builder returns; then a goes first, though made second, because
        // its order is -1.
        EXPECT_EQ(Trace(), "");
    });
    EXPECT_EQ(Trace(), "create:a create:b enable:a enable:b ");
    Frames();
    EXPECT_EQ(Trace(), "first:a first:b physics:a physics:b frame:a frame:b late:a late:b ");
}

TEST_F(SceneTest, AComponentMadeMidFrameGetsItsFirstFrameBeforeAnyOtherAndOnlyOnce) {
    Probe& maker = Spawn<Probe>();
    Ref<Probe> made;
    On(maker, "frame", [&] {
        if (!made) made = Watch(SceneObject::Create("m"));
    });
    Frames();
    // The object appears during the frame pass: it still gets its first-frame and late hooks, but
    // physics and frame begin with the next full frame.
    EXPECT_EQ(Trace(), "create:m enable:m first:m late:m ");
    made->Owner().SetActive(false);
    Frames();
    made->Owner().SetActive(true);
    Frames();
    EXPECT_EQ(Trace(), "disable:m enable:m physics:m frame:m late:m ");
}

TEST_F(SceneTest, OnlyOverriddenHooksAreVisitedWhateverTheirAccess) {
    struct Idle : Component {};
    struct Public : Component {
        void OnFrame() override {}
    };
    class Private : public Component {
        void OnLateFrame() override {}
    };
    struct Heir : Private {};
    // Objects from earlier calls stay alive, so the difference is what the new type adds to one
    // frame's visits.
    const auto visitsAddedBy = [this](auto spawn) {
        const auto before = Service<World>().HookVisits();
        // A default argument is lost when a function is passed as a value, so it is given here
        // explicitly.
        spawn({});
        Frames();
        return Service<World>().HookVisits() - before;
    };
    EXPECT_EQ(visitsAddedBy(Spawn<Idle>), 0);
    EXPECT_EQ(visitsAddedBy(Spawn<Public>), 1);
    EXPECT_EQ(visitsAddedBy(Spawn<Private>), 1);
    EXPECT_EQ(visitsAddedBy(Spawn<Heir>), 1);
    EXPECT_EQ(visitsAddedBy(Spawn<Probe>), 3);
}

TEST_F(SceneTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    On(Spawn<Probe>(), "frame", [] { throw std::runtime_error("flat tyre"); });
    Watch(SceneObject::Create("a"));
    Frames();
    EXPECT_TRUE(TakeError("flat tyre"));
    EXPECT_THAT(Trace(), testing::EndsWith("frame:a late:a "));
}

TEST_F(SceneTest, DestructionComesAtTheEndOfTheFrameAndTakesTheChildren) {
    const Ref<SceneObject> parent = SceneObject::Create("p");
    Watch(*parent);
    const Ref<Probe> child = Watch(parent->AddChild("c"));
    // The parent must still be reachable from a child's destruction hook.
    On(*child, "destroy", [&] { EXPECT_TRUE(parent); });
    const Ref<Probe> part = Spawn<Probe>();
    const Ref<SceneObject> later = part->Owner();
    later->Destroy(1);
    // Removes just the component; its object lives on until the one-second delay above runs out.
    part->RemoveComponent();
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(child && part);
    Frames();
    EXPECT_THAT(Trace(), testing::EndsWith("late:p late:c disable:p disable:c destroy:p destroy:c "));
    EXPECT_FALSE(parent || child || part);
    EXPECT_TRUE(later);
    RunFor(1);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, WhatADestructionHookCreatesWhileQuittingIsDestroyedToo) {
    On(Spawn<Probe>(), "destroy", [this] { Watch(SceneObject::Create("z")); });
    // Quitting destroys the probe, whose hook creates z; z must then pass through its own disable
    // and destroy.
    Relaunch();
    EXPECT_EQ(Trace(), "create:z enable:z disable:z destroy:z ");
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyLeave) {
    Transform& parent = SceneObject::Create("p").GetTransform();
    Transform& child = parent.Owner().AddChild("c", {0, 0, 1}).GetTransform();
    const auto version = child.Version();
    // With the scale set below, the child's local (0, 0, 1) is scaled to (0, 0, 2), turned to (2,
    // 0, 0) and moved to (12, 0, 0).
    parent.SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    EXPECT_NE(child.Version(), version);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    // Starts under the parent, detaches, then returns; the world pose must survive each step. The
    // cast gives the list a single element type.
    for (Transform* newParent : {&parent, static_cast<Transform*>(nullptr), &parent}) {
        child.SetParent(newParent);
        EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);
        EXPECT_LT(glm::distance(child.Scale(), Vec3(2)), 1e-4f);
        EXPECT_LT(Angle(child.Forward(), kRight), 0.01f);
    }
    // The index -5 is clamped to 0, so d moves in front and pushes c from 0 to 1.
    parent.Owner().AddChild("d").GetTransform().SetSiblingIndex(-5);
    EXPECT_EQ(child.SiblingIndex(), 1);
}

TEST_F(SceneTest, ATemplateKnowsItsRootAndIsPlacedBeforeItsCreationHook) {
    Vec3 createdAt;
    Resources::Register(Template::Of<EarlyProbe>("Props/Cone", [&](EarlyProbe& probe) {
        On(probe, "create", [&] { createdAt = probe.GetTransform().Position(); });
    }));
    const Template cone = Resources::LoadTemplates("Props/").at(0);
    EXPECT_TRUE(cone.RootIsA<Probe>());
    EXPECT_FALSE(cone.RootIsExactly<Probe>() || cone.RootIsA<Transform>() || Template().RootIsA<Probe>());
    cone.Instantiate({1, 2, 3}, {});
    EXPECT_EQ(createdAt, Vec3(1, 2, 3));
}

TEST_F(SceneTest, AFailedBuilderLeavesNothingBehind) {
    const auto broken = Template::Of<SceneObject>("Broken", [&](SceneObject& root) {
        Watch(root.AddChild("c"));
        throw std::runtime_error("no paint");
    });
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    EXPECT_TRUE(RootObjects().empty());
    EXPECT_EQ(Trace(), "");
    EXPECT_TRUE(SceneObject::Create("Next").IsActiveInHierarchy());
}

TEST_F(SceneTest, AResourceIsMadeOnceAndAFailureIsTriedAgain) {
    int attempts = 0;
    Resources::Register("Table", [&] {
        if (++attempts == 1) throw std::runtime_error("bad row");
        return std::make_shared<Asset>();
    });
    EXPECT_FALSE(Resources::Load<Asset>("Table"));
    EXPECT_TRUE(TakeError("'Table': bad row"));
    // The second attempt succeeds and its result is kept, so both loads return the same object and
    // the count stops at 2.
    EXPECT_EQ(Resources::Load<Asset>("Table"), Resources::Load<Asset>("Table"));
    EXPECT_EQ(attempts, 2);
}

TEST_F(SceneTest, LoadingAloneReplacesEverySceneButNotWhatIsKept) {
    int startups = 0;
    Scenes::AddStartupHook([&] { ++startups; });
    Scenes::Register(
        "Menu", [] { SceneObject::Create("Showroom"); }, 1);
    Scenes::Register("Yard", [] { SceneObject::Create("Crane"); });
    EXPECT_THROW(Scenes::Load(7), UnknownScene);

    Scenes::Load(1);
    const SceneLoad yard = Scenes::Load("Yard", LoadMode::Additive);
    // Loading waits for the frame; the additive scene then joins Menu without becoming the active
    // one.
    EXPECT_FALSE(yard.IsDone());
    Frames();
    EXPECT_TRUE(yard.IsDone());
    EXPECT_EQ(Scenes::Active().name, "Menu");
    const Ref<SceneObject> crane = FindByName("Crane");
    const Ref<SceneObject> showroom = FindByName("Showroom");
    EXPECT_EQ(crane->GetScene().name, "Yard");

    showroom->KeepAcrossScenes();
    // Loading Menu alone again drops Yard and its crane; the showroom survives because it was
    // marked first.
    Scenes::Load(1);
    Frames();
    EXPECT_TRUE(showroom);
    EXPECT_FALSE(crane || Scenes::Find("Yard"));
    EXPECT_EQ(startups, 1);
}

}  // namespace
