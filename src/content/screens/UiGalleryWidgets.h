#pragma once

#include "content/theme/Widget.h"

namespace Vrell::Content {

/// The gallery's page of small animated widgets, each wired as a screen would wire it.
void BuildWidgetsPage(Box page);

}  // namespace Vrell::Content
