/*
 * Checks two pools that reuse their objects: audio sources for flat sounds and rows of a list.
 * Both grow on demand, and the tests look at the component or child count to tell reuse from new
 * creation.
 */
#include "content/sounds/Sounds.h"
#include "game/views/Sounds2D.h"
#include "game/views/UIPool.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;

namespace {

using PoolsTest = EngineTest;

TEST_F(PoolsTest, ASixthSoundIsDroppedAndAFinishedSourceIsReused) {
    const auto sources = [] { return Sounds2D::GetMe().Owner().GetComponents<AudioSource>(); };
    Sounds2D::Play(AudioSession(std::vector<AudioSession::Clip>{}));
    EXPECT_THAT(sources(), testing::IsEmpty());

    const AudioSession coin = Content::Clip(Content::Sound::Coin);
    for (int i = 0; i < 5; ++i) Sounds2D::Play(coin);
    // Five sources are busy, so the sixth sound is dropped. The first source keeping volume 1
    // shows that it was not taken over.
    Sounds2D::Play(coin.WithVolume(0.5f));
    ASSERT_EQ(sources().size(), 5u);
    EXPECT_EQ(sources()[0]->volume, 1);

    RunFor(3);
    Sounds2D::Play(coin.WithVolume(0.5f).WithPitch(2, 0.1f));
    EXPECT_EQ(sources()[0]->volume, 0.5f);
    EXPECT_NEAR(sources()[0]->pitch, 2, 0.1f);
}

TEST_F(PoolsTest, AShorterListReusesItsItemsAndHidesTheRest) {
    class Row : public Component {};
    SceneObject& list = SceneObject::Create("List");
    UIPool<Row> pool(Template::Of<Row>("Row", [](Row&) {}), list.GetTransform());
    // The second round hides one of three rows, and the third needs just one new row. Four
    // children in the end prove the reuse.
    for (const std::size_t rows : {3, 2, 4}) {
        for (std::size_t i = 0; i < rows; ++i) pool.GetInstance();
        pool.DiscardRest();
        EXPECT_EQ(list.GetComponentsInChildren<Row>().size(), rows);
    }
    EXPECT_EQ(list.GetTransform().Children().size(), 4u);
    pool.Dispose();
    // The destroyed rows leave the list only once a frame has run.
    Frames();
    EXPECT_THAT(list.GetTransform().Children(), testing::IsEmpty());
}

}  // namespace
