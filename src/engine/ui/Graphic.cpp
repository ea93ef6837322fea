/*
 * Builds a graphic's mesh on demand. Changes of colour or size set a flag and raise a signal, and
 * the next GetMesh rebuilds once, however many changes came before.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Service.h"
#include "engine/ui/drawing/CanvasPainter.h"

namespace Engine {
namespace {

struct MeshBuilds {
    std::uint64_t count = 0;
};

Rect BoundsOf(const UiMesh& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starting from the first vertex keeps the origin out of the bounds of a mesh that lies
    // elsewhere.
    Rect bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const UiVertex& vertex : mesh.vertices) bounds = bounds.Union({vertex.position, vertex.position});
    return bounds;
}

}  // namespace

void Graphic::Foresee(std::shared_ptr<Shader> shader, std::shared_ptr<Texture> texture) {
    Service<CanvasPainter>().Foresee(std::move(shader), std::move(texture));
}

void Graphic::SetColor(const Color& value) {
    if (std::exchange(color, value) != value) SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    meshDirty = true;
    verticesDirtied.Raise();
}

const UiMesh& Graphic::GetMesh() {
    // The flag is cleared before building, so a change made during PopulateMesh leads to another
    // build at the next call.
    if (!std::exchange(meshDirty, false)) return builtMesh;
    builtMesh.Clear();
    PopulateMesh(builtMesh);
    meshBounds = BoundsOf(builtMesh);
    // The counter is shared by all graphics, so no two builds carry the same version, even across
    // objects.
    meshVersion = ++Service<MeshBuilds>().count;
    return builtMesh;
}

void Graphic::PopulateMesh(UiMesh& mesh) {
    if (const Rect& area = GetRect().LocalRect(); !area.IsEmpty()) mesh.AddQuad(area, color);
}

void Graphic::OnEnable() {
    RectTransform& rect = GetRect();
    rect.parts.graphic = this;
    // Enabling can happen repeatedly; unsubscribing first keeps a single subscription.
    rect.resized.Unsubscribe(this, &Graphic::SetVerticesDirty);
    rect.resized.Subscribe(this, &Graphic::SetVerticesDirty);
    SetVerticesDirty();
}

}  // namespace Engine
