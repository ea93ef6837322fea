#pragma once

#include <string_view>

namespace Vrell::Content {

/// The next of the tips, which take turns.
std::string_view DrivingTip();

void RegisterLoadingView();

}  // namespace Vrell::Content
