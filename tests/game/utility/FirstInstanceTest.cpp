/*
 * Runs one test over three scene components that share a rule: the first instance counts, and a
 * later copy destroys its own object.
 */
#include "game/cameras/GlobalCameraStack.h"
#include "game/vehicles/NosController.h"
#include "game/world/PlayerResetManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

/// The scene components of which the first one made is the one that counts.
template <class T>
class FirstInstanceTest : public EngineTest {};

using SceneSingletons =
    testing::Types<LevelArchitecture::GlobalCameraStack, LevelArchitecture::PlayerResetManager, NosController>;
TYPED_TEST_SUITE(FirstInstanceTest, SceneSingletons);

TYPED_TEST(FirstInstanceTest, ACopyRemovesItsOwnObjectAndTheNextOneServesOnceTheFirstIsGone) {
    TypeParam& first = EngineTest::Spawn<TypeParam>();
    // The Ref is taken to the object, not the component, because the whole object has to go.
    const Ref<SceneObject> copy = EngineTest::Spawn<TypeParam>().Owner();
    // The fixture's base depends on TypeParam, so its members need this-> to be found.
    this->Frames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(TypeParam::Instance(), &first);

    first.Owner().Destroy();
    this->Frames();
    EXPECT_EQ(TypeParam::Instance(), nullptr);
    const TypeParam& next = EngineTest::Spawn<TypeParam>();
    EXPECT_EQ(TypeParam::Instance(), &next);
}

}  // namespace
