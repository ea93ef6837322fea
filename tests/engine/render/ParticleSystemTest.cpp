/*
 * Runs particle systems for known lengths of game time and compares how many particles are alive
 * with rate, lifetime and burst. The tests cover control passed from parent to child, copies that
 * remove themselves, and time that ignores the game's scale.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Add(const ParticleSettings& settings, Transform* parent = nullptr) {
        return ParticleSystem::Add(SceneObject::Create("Particles", parent), settings);
    }
};

TEST_F(ParticleSystemTest, PlayPauseAndStopReachTheChildren) {
    const ParticleSettings settings{.playOnEnable = false, .rate = 20};
    ParticleSystem& flames = Add(settings);
    const ParticleSystem& smoke = Add(settings, &flames.GetTransform());
    RunFor(0.5f);
    EXPECT_TRUE(smoke.Particles().empty());

    flames.Play();
    RunFor(3);
    // At 20 a second, 20 alive means that each lives for about one second.
    EXPECT_NEAR(smoke.Particles().size(), 20, 1);

    flames.Pause();
    const Vec3 held = smoke.Particles().front().position;
    RunFor(2);
    EXPECT_EQ(smoke.Particles().front().position, held);

    flames.Play();
    // Stop ends the emission but lets living particles finish, so half a second later half of the
    // 20 are left.
    flames.Stop();
    RunFor(0.5f);
    EXPECT_NEAR(smoke.Particles().size(), 10, 1);
}

TEST_F(ParticleSystemTest, ACopyBurstsWhereItIsPutAndGoesWithItsLastParticle) {
    ParticleSystem& original =
        Add({.playOnEnable = false, .loop = false, .duration = 0, .destroyWhenDone = true, .rate = 0, .burst = 5});
    // This child's particle lives for 2 seconds, longer than the parent's own. It keeps the copy
    // alive at 1.5 seconds, and the copy is gone by 2.5.
    Add({.playOnEnable = false, .loop = false, .duration = 0, .rate = 0, .burst = 1, .lifetime = {2, 2}},
        &original.GetTransform());
    const Ref<ParticleSystem> kept = original;

    const Ref<ParticleSystem> copy = original.Duplicate(nullptr, {100, 0, 0}, {});
    copy->Play();
    RunFor(0.5f);
    ASSERT_EQ(copy->Particles().size(), 5u);
    EXPECT_NEAR(copy->Particles().front().position.x, 100, 1);
    RunFor(1);
    EXPECT_TRUE(copy);
    RunFor(1);
    EXPECT_FALSE(copy);
    // The original is also set to be destroyed when done, but it was never played and so has not
    // finished.
    EXPECT_TRUE(kept);
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    const ParticleSystem& smoke = Add({});
    const ParticleSystem& confetti = Add({.unscaledTime = true, .rate = 1000, .maxParticles = 30});
    RunFor(0.5f);
    EXPECT_TRUE(smoke.Particles().empty());
    // Half a second at 1000 a second would give 500, so the cap of 30 decides.
    EXPECT_EQ(confetti.Particles().size(), 30u);
}

}  // namespace
