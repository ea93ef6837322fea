/*
 * Manages a glow object that sits beside this one under the same parent. As a sibling it inherits
 * nothing from this object, so placement is copied over in each late frame, and enabling,
 * disabling and destroying are passed on by hand. Style follows when the dirty flag is set, as
 * OnEnable and OnStyleChanged do.
 */
#include "game/graphics/GlowModifier.h"

#include "engine/ui/layout/Layout.h"

using namespace Engine;

namespace Vrell::UI {

void GlowModifier::OnEnable() {
    EnsureGlowObject();
    // A glow that already exists is merely switched on again, so its style is left for the next
    // late frame.
    dirty = true;
}

void GlowModifier::OnLateFrame() {
    if (!glowGraphic) return;
    SyncTransform();
    if (std::exchange(dirty, false)) SyncAll();
}

void GlowModifier::OnDisable() {
    if (glowGraphic) glowGraphic->Owner().SetActive(false);
}

void GlowModifier::OnDestroy() {
    if (glowGraphic) glowGraphic->Owner().Destroy();
}

void GlowModifier::EnsureGlowObject() {
    if (glowGraphic) {
        glowGraphic->Owner().SetActive(true);
        return;
    }
    SceneObject& object = SceneObject::Create("~Glow", GetTransform().Parent());
    object.AddComponent<LayoutElement>([](LayoutElement& element) { element.ignoreLayout = true; });
    glowGraphic = object.AddComponent<GlowGraphic>([](GlowGraphic& glow) { glow.raycastTarget = false; });
    SyncTransform();
    SyncAll();  // Or it would show white for a frame when this is enabled after the late hooks.
}

void GlowModifier::SyncTransform() {
    const Transform& own = GetTransform();
    Transform& glow = glowGraphic->GetTransform();
    if (glow.Parent() != own.Parent()) glow.SetParent(own.Parent(), Keep::Local);

    const int ownIndex = own.SiblingIndex();
    const int glowIndex = glow.SiblingIndex();
    // Taking the glow out shifts later siblings down by one. With this object at 3, a glow at 0
    // goes to 2, and one at 5 goes to 3.
    if (glowIndex != ownIndex - 1) glow.SetSiblingIndex(glowIndex < ownIndex ? ownIndex - 1 : ownIndex);

    const RectTransform& from = GetRect();
    RectTransform& to = glowGraphic->GetRect();
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition() + offset.Get());
    if (glow.LocalRotation() != own.LocalRotation()) glow.SetLocalRotation(own.LocalRotation());
    if (glow.LocalScale() != own.LocalScale()) glow.SetLocalScale(own.LocalScale());
}

void GlowModifier::SyncAll() {
    GlowGraphic& glow = *glowGraphic;
    glow.SetSource(GetComponent<RectangleGraphic>());
    // Assigning through the base copies that group of settings alone.
    static_cast<GlowStyle&>(glow) = *this;
    if (HasSource()) return;
    static_cast<FrameStyle&>(glow) = *this;
    static_cast<CornerStyle&>(glow) = *this;
}

}  // namespace Vrell::UI
