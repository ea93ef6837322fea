#pragma once

#include "engine/cameras/FreeLookCamera.h"

namespace Vrell {

/// Switches between the showroom's cameras: the usual one, one for each part of a vehicle, and the free one.
class CustomizationCameraManager : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> defaultCam;
    Engine::Ref<Engine::FreeLookCamera> freeLookCam;
    Engine::Ref<Engine::VirtualCamera> bodyPaintCam;
    Engine::Ref<Engine::VirtualCamera> rimsCam;  ///< For their paint and the calipers too.
    Engine::Ref<Engine::VirtualCamera> windowCam;
    Engine::Ref<Engine::VirtualCamera> spoilerCam;
    Engine::Ref<Engine::VirtualCamera> numberPlateCam;

    static CustomizationCameraManager* Instance() { return instance; }
    /// `RevertToDefaultCamera` on the scene's manager, if it has one.
    static void RevertIfPresent();

    /// A number that is no `CustomizationCategory` is ignored.
    void ActivateCamera(int category);
    void ActivateFreeLookCamera();
    void RevertToDefaultCamera();
    void PushCustomizationCamera(Engine::VirtualCamera* newCam);

protected:
    void OnCreate() override;

private:
    Engine::VirtualCamera* CameraFor(int category) const;
    void HandOverTo(Engine::VirtualCamera* next);

    static inline Engine::Ref<CustomizationCameraManager> instance;
    Engine::Ref<Engine::VirtualCamera> activeCam;
};

/// A camera rig that fixes itself beside a part and looks at it.
class ModificationCameraPreview : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> dollyPosition;  ///< Carries the camera.
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Vec3 offset;  ///< In world axes.

    void InitiateCamera(Engine::Transform& positionObj);
};

}  // namespace Vrell
