/*
 * Lets keys click controls. AddShortcut puts a Shortcut on the control, which checks its key in
 * each frame and passes a press on to the control's ClickHandler. The shortcuts share one
 * LastShortcut service, so that a press is spent once.
 */
#include "content/theme/Shortcuts.h"

#include <utility>

#include "content/theme/Kit.h"
#include "engine/core/Service.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointers.h"
#include "engine/vehicle/controls/Dashboard.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;

namespace Vrell::Content {

namespace {

/// One press works one control: the key that closes a screen must not also reach the screen that it uncovers.
struct LastShortcut {
    std::pair<long, Key> frameAndKey{-1, Key::Count};
};

class Shortcut : public Component {
public:
    Key key = Key::Count;

protected:
    void OnFrame() override {
        if (!Input::WasPressed(key) || !Pointers::ReachablePoint(Owner())) return;
        if (key == Key::Escape && ModalWindowBase::IsAnyOpen()) return;  // It closes that instead.
        // While a text field has the focus, letters belong to it. Escape still gets through.
        if (key != Key::Escape && InputField::Focused()) return;
        const std::pair press{Time::Frame(), key};
        // If two controls await Escape in frame 120, the first stores that pair and the second
        // finds it and stops. It must be stored before the click, which may uncover the second.
        if (std::exchange(Service<LastShortcut>().frameAndKey, press) == press) return;
        Require<ClickHandler>().OnPointerClick({});
    }
};

}  // namespace

void AddShortcut(Box control, Key key, std::string_view cap) {
    control.Owner().AddComponent<Shortcut>().key = key;
    if (!cap.empty()) AddKeyCap(control, cap);
}

void AddKeyCap(Box control, std::string_view cap) {
    auto keyCap = HudPanel(control.Owner(), "Key", 8).Pad(Padding::Sides(8, 0)).At(Align::Bottom, {0, -14}).Hidden();
    keyCap->graphicColor = Theme::kInk;
    keyCap.Wishes().minSize = {30, 28};
    Label(keyCap, cap).FontSize(Theme::kCaptionSize).Tint(Theme::kQuiet);
    control.Owner().AddComponent<ControllerTypeSwitch>().keyboardOnly = keyCap;
}

}  // namespace Vrell::Content
