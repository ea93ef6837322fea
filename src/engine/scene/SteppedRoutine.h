#pragma once

#include <memory>

#include "engine/scene/Routine.h"

namespace Engine {

/// A routine that its holder advances in place of the frame loop. What it waits for is ignored.
class SteppedRoutine {
public:
    explicit SteppedRoutine(Routine routine);

    /// Runs it to its next wait, and answers false once it has ended. What it throws reaches the caller.
    bool Advance();

private:
    std::shared_ptr<RunningRoutine> running;
};

}  // namespace Engine
