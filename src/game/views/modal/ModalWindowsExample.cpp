/*
 * Shows sample windows, each built as one chain that starts with Create and ends with Show. The
 * answers arrive through callbacks and go no further than the log.
 */
#include "game/views/modal/ModalWindowsExample.h"

#include "engine/core/Log.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;

namespace Vrell {
namespace {

// Captures the bare pointer, not a copy of the text, so pass string literals, which live as long
// as the program.
std::function<void()> Report(const char* label) {
    return [label] { Log::Info("[ModalWindowsExample] {} was pressed.", label); };
}

}  // namespace

void ModalWindowsExample::ShowSimple() {
    // No button is added here, so OnBeforeShow supplies the "OK".
    SimpleModalWindow::Create().SetHeader("Delivery made").SetBody("The load arrived without a scratch.").Show();
}

void ModalWindowsExample::ShowWithButtons() {
    SimpleModalWindow::Create()
        .SetHeader("Take the job?")
        .SetBody("Twelve tonnes of timber are waiting at the sawmill.")
        .AddButton("Yes", Report("Yes"), ModalButtonType::Success)
        .AddButton("No", Report("No"), ModalButtonType::Danger)
        .AddButton("Cancel", Report("Cancel"))
        .Show();
}

void ModalWindowsExample::ShowNonIgnorable() {
    // Passing false switches off Escape, the backdrop and the close button together, which leaves
    // the added button as the player's way out.
    SimpleModalWindow::Create(false)
        .SetHeader("Road closed")
        .SetBody("Only the button closes this window.")
        .AddButton("OK", Report("OK"))
        .Show();
}

void ModalWindowsExample::ShowInput() {
    const auto report = [](const std::string& name) { Log::Info("[ModalWindowsExample] The name is {}.", name); };
    // The setters return the concrete window type, which is why SetInputField can follow SetBody
    // in the chain.
    InputModalWindow::Create()
        .SetHeader("Name your truck")
        .SetBody("Every good truck has one.")
        .SetInputField(report, "", "Type a name")
        .Show();
}

void ModalWindowsExample::ShowToast() {
    // Delay keeps its default, so the notice closes three seconds after Show unless it is
    // dismissed sooner.
    ToastModalWindow::Create().SetHeader("Tank filled").SetBody("This notice closes itself.").Show();
}

}  // namespace Vrell
