#pragma once

namespace Vrell::Content {

void RegisterLoadingView();

}  // namespace Vrell::Content
