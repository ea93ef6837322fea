#pragma once

#include "tools/playtest/driver/autopilot/Autopilot.h"

namespace Playtest {

/// What a player does in one class of step, besides driving its `StepRoute` if it has one. It is run once, when the
/// step begins; when it returns, the autopilot drives on until the step ends.
using StepScript = void (*)(Autopilot& pilot, Autopilot::Step& step);

/// Null for a step that needs no more than driving or waiting.
StepScript ScriptFor(const Autopilot::Step& step);

}  // namespace Playtest
