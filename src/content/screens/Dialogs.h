#pragma once

namespace Vrell::Content {

/// Registers the templates of the modal windows, their buttons, the modal views and the dialog view.
void RegisterDialogs();

}  // namespace Vrell::Content
