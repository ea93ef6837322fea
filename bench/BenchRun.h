#pragma once

#include "engine/platform/Folders.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

/// A fresh engine in a temporary data folder, for the length of one benchmark.
class BenchRun {
public:
    /// One frame with exactly one physics step.
    void Frame() { runtime.Step(Engine::Time::kPhysicsStep); }

private:
    Engine::Folders::Temporary folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
};
