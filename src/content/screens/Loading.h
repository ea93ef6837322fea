#pragma once

#include <string_view>

namespace Vrell::Content {

/// One of the tips, by the moment. Those that show together pass different offsets.
std::string_view DrivingTip(int offset = 0);

void RegisterLoadingView();

}  // namespace Vrell::Content
