/*
 * Gives machine and interaction tests a mission, a camera and a view stack whose panels hold just
 * the controls a pointer needs. The constructor registers a builder for each panel, and the views
 * are filled by these when they are made. Tests then find a window on the stack and work its
 * sliders and buttons with the inherited hands, which advance the game through Frames. Controls
 * are laid out in rows so that a press meets one of them.
 */
#pragma once

#include "engine/render/Camera.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/hud/machines/InteractiveAnimHUDView.h"
#include "game/hud/machines/MachineHUDViews.h"
#include "game/hud/screens/CutsceneView.h"
#include "tests/game/mission/MissionTest.h"
#include "tools/playtest/driver/Hands.h"

/// A mission with a camera stack, and bare machine panels that a pointer can work.
class MachineTest : public MissionTest, protected Playtest::Hands {
protected:
    using MachinePanel = Vrell::UI::GamePlay::HUD::InteractiveVehicleHUDView;
    using AnimPanel = Vrell::UI::GamePlay::HUD::InteractiveAnimHUDView;
    using CutsceneView = Vrell::UI::GamePlay::CutsceneView;

    // The hands get a way to run frames, so a press or move is seen by the game before the next
    // line of a test.
    MachineTest() : Hands([this] { Frames(); }) {
        Spawn<Vrell::LevelArchitecture::GlobalCameraStack>();
        const auto machinePanel = [this](MachinePanel& view) {
            // The count is read when the panel is built, not here, so a test can change it as long
            // as no panel has been opened.
            for (int slot = 0; slot < slotCount; ++slot)
                view.controlSliders.emplace_back(
                    AddSlider<Vrell::UI::GamePlay::HUD::BidirectionalJoystickSlider>(view, slot, -1));
        };
        const auto animPanel = [](AnimPanel& view) {
            view.horizontalSlider = AddSlider<Vrell::UI::GamePlay::HUD::JoystickSlider>(view, 0, 0);
            view.holdButton = AddControl<Vrell::EventTriggButton>(view, 1);
            view.holdButtonContainer = view.holdButton->Owner();
        };
        const auto cutscene = [](CutsceneView& view) {
            view.skipButton = AddControl<Engine::Button>(view, 0);
            // No opening or closing animation, so the stack's count can be checked right after a
            // skip.
            view.isInstantView = true;
        };
        screens = AddScreens(
            {BareView<MachinePanel>(machinePanel), BareView<AnimPanel>(animPanel), BareView<CutsceneView>(cutscene)});
    }

    template <class Control>
    static Control& AddControl(const Engine::Component& view, int row) {
        auto& rect = view.Require<Engine::RectTransform>().AddChild("Control");
        // Rows are 120 apart and controls 100 high, which leaves a gap of 20. The image gives the
        // control an area the pointer can hit.
        rect.Place(Engine::Align::Centre, {0, row * 120}, {400, 100}).Owner().AddComponent<Engine::Image>();
        return rect.Owner().AddComponent<Control>();
    }
    template <class Spring>
    static Spring& AddSlider(const Engine::Component& view, int row, float min) {
        auto& slider = AddControl<Engine::Slider>(view, row);
        // The lower end is -1 for sliders that push both ways and 0 for one that only goes
        // forward; both rest at 0.
        slider.SetRange(min, 1);
        return slider.Owner().AddComponent<Spring>();
    }

    /// Takes hold of a slider, pulls it to its right (1) or left (-1) end, and keeps it there.
    void Pull(const Engine::Component& slider, float side) {
        Press(PointOn(slider));
        // The control is 400 wide, so 400 from its middle is past either end and the slider stops
        // at its limit. The pointer stays down until the test calls Release.
        Move(PointOn(slider) + Engine::Vec2{side * 400, 0});
    }
    static Engine::Transform& Part(const Engine::Component& machine, const Engine::Vec3& position = {}) {
        return machine.Owner().AddChild("Part", position).GetTransform();
    }

    // Has its value before the constructor's body runs. Change it in the test, before the step
    // that opens the panel.
    int slotCount = 3;
    Engine::Ref<Vrell::UI::ViewStack> screens;
    Engine::CameraBrain& brain = Spawn<Engine::Camera>().Owner().AddComponent<Engine::CameraBrain>();
};
