/*
 * Gathers ground faces into one mesh for each pair of finish and map tile, and solid faces into a
 * single collision mesh, until `AddTo` hands them to the scene. Faces of one colour and those of
 * the minimap both end up in the four-colour `Draw`, which does nothing in a run without a
 * renderer. `MakeSolid` works in either case. What is added after `AddTo` needs another call to
 * reach the scene.
 */
#include "content/environments/kit/Surfaces.h"

#include "content/environments/Environments.h"
#include "content/props/Finishes.h"
#include "engine/render/Renderer.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kTileSize = 96;
constexpr float kMarkingDistance = 260;

}  // namespace

Face Plot::Corners() const {
    const Vec2 half = size / 2.0f;
    return {centre.ToWorld({-half.x, 0, -half.y}), centre.ToWorld({-half.x, 0, half.y}),
            centre.ToWorld({half.x, 0, half.y}), centre.ToWorld({half.x, 0, -half.y})};
}

float Plot::DistanceTo(const Vec3& point) const {
    const Vec3 local = glm::abs(centre.ToLocal(point));
    // Only what sticks out past half the size counts: on a plot of 10 by 4, the local point (8, 6)
    // is 3 and 4 beyond it, which makes 5 m.
    return glm::length(glm::max(Vec2(local.x, local.z) - size / 2.0f, 0.0f));
}

Surfaces::Surfaces() : isDrawn(Renderer::IsStarted()), chartFinish(Material::Make({.unlit = true, .fog = false})) {}

void Surfaces::Draw(const Finish& finish, const Face& face, const std::array<Color, 4>& colors) {
    if (!isDrawn) return;
    // Finishes match by pointer, so equal materials that were made separately get separate meshes.
    const auto known = static_cast<std::size_t>(std::ranges::find(finishes, finish) - finishes.begin());
    if (known == finishes.size()) finishes.push_back(finish);
    // The middle of the first diagonal picks the tile, and a face across a border stays whole: x
    // of 90 and 110 gives 200 / 192, so tile 1.
    const glm::ivec3 tile = glm::floor((face[0] + face[2]) / (2 * kTileSize));
    auto& mesh = tiles[{known, tile.x, tile.z}];
    if (!mesh) mesh = std::make_shared<Mesh>();

    const Vec3 across = glm::cross(face[2] - face[0], face[3] - face[1]);
    // Corners may come either way round. If the normal points down, it is flipped and the winding
    // swapped with it, so that both agree.
    const bool isTurnedOver = across.y < 0;
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    const std::uint32_t corners = face[3] == face[2] ? 3 : 4;
    for (std::uint32_t i = 0; i < corners; ++i) {
        mesh->vertices.push_back({face[i], Normalized(isTurnedOver ? -across : across),
                                  Vec2(face[i].x, face[i].z) / Finishes::kGroundRepeat, colors[i]});
        if (i < 2) continue;
        mesh->indices.insert(mesh->indices.end(),
                             {first, first + (isTurnedOver ? i : i - 1), first + (isTurnedOver ? i - 1 : i)});
    }
}

void Surfaces::Draw(const Finish& finish, const Face& face, const Color& color) {
    Draw(finish, face, {color, color, color, color});
}

void Surfaces::Chart(MapInk ink, Face face) {
    constexpr std::array kInks{0x26323Bu, 0x24557Au, 0x3D4B5Bu, 0x66768Au, 0x9AA8B8u};
    const auto order = static_cast<std::size_t>(ink);
    // Later inks lie higher and cover earlier ones: `Land` is 1 m below the plan's height, `Road`
    // only 0.2 m.
    for (Vec3& corner : face)
        corner.y = Environments::kMinimapPlanHeight - 0.2f * static_cast<float>(kInks.size() - order);
    Draw(chartFinish, face, Color::Hex(kInks[order]));
}

void Surfaces::MakeSolid(const Face& face) {
    const auto first = static_cast<std::uint32_t>(solid.vertices.size());
    solid.vertices.insert(solid.vertices.end(), face.begin(), face.end());
    solid.indices.insert(solid.indices.end(), {first, first + 1, first + 2});
    if (face[3] != face[2]) solid.indices.insert(solid.indices.end(), {first, first + 2, first + 3});
}

void Surfaces::AddTo(SceneObject& parent) {
    parent.AddChild("Ground").AddComponent<MeshCollider>(
        [&](MeshCollider& collider) { collider.SetMesh(std::move(solid.vertices), std::move(solid.indices)); });
    // The tiles are taken out, but `finishes` must stay, as their keys are indices into it.
    for (const auto& [key, mesh] : std::exchange(tiles, {})) {
        const Finish& finish = finishes[std::get<0>(key)];
        MeshRenderer& renderer = MeshRenderer::Add(parent.AddChild("Ground Tile"), mesh, finish);
        renderer.Owner().layer = finish == chartFinish ? Layers::kMinimapOnly : Layers::kHiddenFromMinimap;
        renderer.isStatic = true;
        renderer.castShadows = false;
        if (finish == Finishes::RoadPaint() || finish == Finishes::Lamplight())
            renderer.drawDistance = kMarkingDistance;
    }
}

}  // namespace Vrell::Content
