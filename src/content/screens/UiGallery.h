#pragma once

namespace Vrell::Content {

/// Registers the developer scene "UiGallery", which shows every widget, dialog and cover at work.
void RegisterUiGallery();

}  // namespace Vrell::Content
