#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

namespace Vrell::Gameplay {

/// Takes presses on the showroom. While one lasts the interface hides and the camera is free; a long one opens the
/// photo view. Its object needs a graphic for pointers to hit.
class GarageDragToSnapshot : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    float holdTimeForSnapshot = 1.5f;  ///< Seconds of real time.
    std::vector<Engine::Ref<Engine::CanvasGroup>> groupsToHide;
    bool isSnapshotViewOpen = false;

    static GarageDragToSnapshot* Instance() { return instance; }

    void ToggleGroups(bool show);
    void TriggerSnapshotMode();
    void OnSnapshotViewClosed();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    /// The camera reads the drag itself.
    void OnDrag(const Engine::PointerEvent& /*event*/) override {}

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    void StopLooking();

    static inline Engine::Ref<GarageDragToSnapshot> instance;
    float dragTimer = 0;
    bool isDragging = false;
    bool hasTriggeredSnapshot = false;
};

}  // namespace Vrell::Gameplay
