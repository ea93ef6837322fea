/*
 * Runs the engine frame by frame and shuts it down. `Step` takes components, routines, delayed
 * calls and the work added to each stage through a fixed order, with as many physics steps in the
 * middle as the clock owes. Other parts join in through `AddToFrame`, and their work is kept in a
 * `Loop` service.
 */
#include "engine/scene/Runtime.h"

#include <array>
#include <deque>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// An object made by a destruction hook in one pass is destroyed in the next, so chains of up to
// four generations are cleared.
constexpr int kTeardownPasses = 4;

struct Loop {
    /// Deques, because work may add work.
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Stage::Count)> stages;
};

void Run(Stage stage) {
    const auto& work = Service<Loop>().stages[static_cast<std::size_t>(stage)];
    // The size is read again each time, so work added to this stage while it runs still gets its
    // turn in the same pass. `push_back` on a deque leaves the running function in place but
    // invalidates iterators, hence the index.
    for (std::size_t i = 0; i < work.size(); ++i) Guarded("the frame loop", work[i]);  // NOLINT(modernize-loop-convert)
}

template <class Hook, class... Args>
void TellEveryone(Hook hook, Args... arguments) {
    for (Component* component : FindAll<Component>()) {
        // Tested right before each call, because an earlier hook may have disabled this component.
        if (component->IsLive()) World::Call(*component, hook, arguments...);
    }
}

void Suspend() {
    Guarded("saving", [] { Runtime::suspending.Raise(); });
    // Flushed after the signal, so that preferences set by its listeners are written too.
    Preferences::Flush();
}

}  // namespace

Runtime::Runtime(const Options& options) {
    // Must come before the log is opened, since the log's path is built from the data folder.
    if (!options.dataFolder.empty()) Folders::SetData(options.dataFolder);
    Log::OpenFile(Folders::Data() / "log.txt");
    Random::Shared() = Random(options.seed);
}

Runtime::~Runtime() {
    TellEveryone(&Component::OnApplicationQuit);
    auto& world = Service<World>();
    // A destruction hook may create objects, and those must let go of the services too before these end.
    for (int pass = 0; pass < kTeardownPasses; ++pass) world.DestroyNow(world.Roots());
    world.FinishFrame();
    Service<Scheduler>().ResumeRoutines(Scheduler::Moment::EndOfFrame);  // None is left to resume; this frees them.
    // Saving waits until the destruction hooks have run, so it includes what they changed, but it
    // needs the services that `EndRun` ends.
    Suspend();
    EndRun();
}

void Runtime::Step(float realSeconds) {
    auto& world = Service<World>();
    auto& scheduler = Service<Scheduler>();
    Service<Clock>().BeginFrame(realSeconds);
    WallClock::Tick(realSeconds);

    Input::BeginFrame();
    Scenes::FinishLoads();
    Run(Stage::Input);
    world.RunFirstFrames();

    RunPhysicsSteps();
    Run(Stage::AfterPhysics);

    world.RunFrameHooks();
    scheduler.ResumeRoutines(Scheduler::Moment::Frame);
    scheduler.RunDueCalls();
    Run(Stage::Animation);
    world.RunLateFrameHooks();

    Run(Stage::Cameras);
    Run(Stage::BeforeDraw);
    Run(Stage::Draw);
    // Comes before `FinishFrame`, so these routines can still reach objects that are due to be
    // destroyed this frame.
    scheduler.ResumeRoutines(Scheduler::Moment::EndOfFrame);
    world.FinishFrame();
}

void Runtime::RunPhysicsSteps() {
    auto& clock = Service<Clock>();
    clock.inPhysicsStep = true;
    // If a step were 0.02 seconds, 0.05 owed would give two steps and leave 0.01 owed. A short
    // frame may give none.
    while (clock.TakePhysicsStep()) {
        Service<World>().RunPhysicsStepHooks();
        Run(Stage::PhysicsStep);
        Service<Scheduler>().ResumeRoutines(Scheduler::Moment::PhysicsStep);
    }
    clock.inPhysicsStep = false;
}

void Runtime::SetPaused(bool value) {
    // Repeating the current state does nothing, so components hear each change once.
    if (std::exchange(paused, value) == value) return;
    TellEveryone(&Component::OnApplicationPaused, value);
    if (value) Suspend();
}

void Runtime::AddToFrame(Stage stage, std::function<void()> work) {
    Service<Loop>().stages[static_cast<std::size_t>(stage)].push_back(std::move(work));
}

}  // namespace Engine
