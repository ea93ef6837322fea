#pragma once

#include "tools/playtest/driver/autopilot/Autopilot.h"

// The scripts for steps that are worked with the machines' panels. They use a finger for each control.
namespace Playtest {

void CarryLoad(Autopilot& pilot, Autopilot::Step& step);
void FollowLesson(Autopilot& pilot, Autopilot::Step& step);
void WorkInteraction(Autopilot& pilot, Autopilot::Step& step);
void BackUnderTrailer(Autopilot& pilot, Autopilot::Step& step);
void SkipCutscene(Autopilot& pilot, Autopilot::Step& step);

}  // namespace Playtest
