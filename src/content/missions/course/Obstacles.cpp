/*
 * Keeps the table of props that level files ask for by name, each with its footprint, its spacing
 * in a row and the function that builds it.
 */
#include "content/missions/course/Obstacles.h"

#include "content/props/CourseProps.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

// Fits a builder that has no variants to the table's function type by dropping the number.
template <SceneObject& (*Add)(SceneObject&, const Spot&)>
SceneObject& AllAlike(SceneObject& parent, const Spot& spot, int /*variant*/) {
    return Add(parent, spot);
}

Vec2 Plan(const Vec3& size) {
    return {size.x, size.z};
}

}  // namespace

const std::vector<Obstacle>& Obstacles() {
    using namespace Props;
    // Built on the first call and kept, so references and pointers to its rows stay valid.
    static const std::vector<Obstacle> table{
        {"cone", {0.5f, 0.5f}, 2.2f, AllAlike<Cone>},
        {"barrel", {0.7f, 0.7f}, 2.2f, AllAlike<Barrel>},
        {"bollard", {0.4f, 0.4f}, 2, AllAlike<Bollard>},
        {"tyres", {1.1f, 1.1f}, 1.8f, AllAlike<TyreStack>},
        {"barrier", {0.6f, kBarrierLength}, kBarrierLength + 0.15f, Barrier},
        {"block", {0.8f, kConcreteBlockLength}, kConcreteBlockLength + 0.2f, AllAlike<ConcreteBlock>},
        {"fence", {0.5f, kFenceLength}, kFenceLength + 0.1f, AllAlike<Fence>},
        {"car", Plan(kCarSize), kCarSize.z + 1.2f, ParkedCar},
        {"container", Plan(kShortContainerSize), kShortContainerSize.z + 0.4f, ShortContainer},
        {"longContainer", Plan(kContainerSize), kContainerSize.z + 0.4f, Container},
    };
    return table;
}

}  // namespace Vrell::Content
