#pragma once

#include "content/theme/Widget.h"

namespace Vrell::Content {

/// The banner that slides in at the top of its parent with every new objective.
void ObjectiveBanner(Box parent);

/// The checklist and the level summary.
void RegisterObjectiveLists();

}  // namespace Vrell::Content
