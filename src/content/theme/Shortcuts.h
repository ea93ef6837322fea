#pragma once

#include <string_view>

#include "content/theme/Widget.h"
#include "engine/platform/Input.h"

namespace Vrell::Content {

/// Names a key on the control's lower edge while the player drives by keyboard.
void AddKeyCap(Box control, std::string_view cap);

/// Lets a key click a button or a toggle, whenever a pointer could. A control may have several. The `cap` is optional.
void AddShortcut(Box control, Engine::Key key, std::string_view cap = {});

/// The same, within an expression.
template <class T>
Widget<T> WithKey(Widget<T> control, Engine::Key key, std::string_view cap = {}) {
    AddShortcut(control, key, cap);
    return control;
}

}  // namespace Vrell::Content
