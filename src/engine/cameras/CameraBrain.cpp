/*
 * Once a frame the shared service fades the shake and updates every enabled brain. A brain chooses
 * a virtual camera, works out the view that the priorities give, blending if the choice has just
 * changed, and lets an override take over from there. The shake is added last, as the result is
 * written to the real camera.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {

/// The enabled brains and the shake that they share.
struct CameraBrains {
    CameraBrains() {
        Runtime::AddToFrame(Stage::Cameras, [this] { Update(); });
    }

    void Update() {
        shakeDegrees = MoveTowards(shakeDegrees, 0, shakeFadeRate * Time::UnscaledDelta());
        const float time = Time::RealNow();
        const Vec3 wobble{std::sin(time * 57), 0.6f * std::sin(time * 43 + 1), 0.5f * std::sin(time * 31 + 2)};
        for (CameraBrain* brain : list) brain->Update(Euler(wobble * shakeDegrees));
    }

    std::vector<CameraBrain*> list;
    float shakeDegrees = 0;
    float shakeFadeRate = 0;  ///< Degrees a second.
};

Camera* CameraBrain::OutputCamera() const {
    return outputCamera ? outputCamera.Get() : GetComponent<Camera>();
}

void CameraBrain::SetOverride(VirtualCamera* from, VirtualCamera* to, float weight) {
    shot = Shot{from, to, weight};
}

void CameraBrain::Shake(float degrees, float seconds) {
    auto& brains = Service<CameraBrains>();
    // A weaker shake never cuts a stronger one short. After `Shake(2, 0.5)` the fade is 4 degrees
    // a second, so 0.25 seconds later anything up to 1 degree is ignored.
    if (degrees <= brains.shakeDegrees || seconds <= 0) return;
    brains.shakeDegrees = degrees;
    brains.shakeFadeRate = degrees / seconds;
}

void CameraBrain::OnEnable() {
    Service<CameraBrains>().list.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Service<CameraBrains>().list, this);
}

void CameraBrain::Update(const Quat& shake) {
    Camera* camera = OutputCamera();
    if (!camera) return;
    ChooseCamera();
    // Kept before the override and the shake are applied, so the next blend does not start from a
    // rattled view.
    last = ViewByPriority();
    if (!last && !shot) return;

    Transform& transform = camera->GetTransform();
    // With no live virtual camera, an override blends against wherever the real camera now stands.
    Viewpoint view =
        last.value_or(Viewpoint{transform.Position(), transform.Rotation(), camera->fieldOfView, camera->nearClip});
    if (shot) view = ViewOfShot(view);
    transform.SetPositionAndRotation(view.position, view.rotation * shake);
    camera->fieldOfView = view.fieldOfView;
    camera->nearClip = view.nearClip;
}

void CameraBrain::ChooseCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::LiveCameras()) {
        // Among equal priorities the later one in the list wins.
        if (!best || candidate->priority >= best->priority) best = candidate;
    }
    if (best == active) return;

    // A blend that is interrupted goes on from where it had got to, not from the camera it was heading for.
    outgoing = IsBlending() ? nullptr : active;
    active = best;
    // Equal times mean that no blend is running, so each early return below makes a cut.
    blendElapsed = blendDuration = 0;
    if (!best || !last) return;
    best->Advance();
    if (glm::distance(last->position, best->View().position) > longestBlend) return;
    blendStart = *last;
    // A negative time asks for the brain's default; 0 is a cut.
    blendDuration = best->blendSeconds < 0 ? defaultBlendSeconds : best->blendSeconds;
}

std::optional<Viewpoint> CameraBrain::ViewByPriority() {
    if (!active) return std::nullopt;
    active->Advance();
    blendElapsed = std::min(blendElapsed + Time::UnscaledDelta(), blendDuration);
    // Also keeps a zero duration away from `smoothstep`, which would divide by it.
    if (!IsBlending()) return active->View();

    // If the outgoing camera is gone, the blend goes on from the last view stored for it.
    if (outgoing && outgoing->IsLive()) {
        outgoing->Advance();
        blendStart = outgoing->View();
    }
    // Eased at both ends: 0.2 seconds into a blend of 0.8, the view has gone about 0.16 of the
    // way.
    return Viewpoint::Blend(blendStart, active->View(), glm::smoothstep(0.0f, blendDuration, blendElapsed));
}

Viewpoint CameraBrain::ViewOfShot(const Viewpoint& otherwise) const {
    const auto viewOf = [&](VirtualCamera* camera) {
        if (!camera) return otherwise;
        camera->Advance();
        return camera->View();
    };
    return Viewpoint::Blend(viewOf(shot->from), viewOf(shot->to), shot->weight);
}

}  // namespace Engine
