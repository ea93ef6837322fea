#include "tools/playtest/commands/Frames.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <span>

#include <sys/resource.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/LevelDataset.h"
#include "game/catalogue/OJX.h"
#include "tools/playtest/commands/Levels.h"
#include "tools/playtest/commands/Parallel.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;

namespace Playtest {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// "Night Shift", the night drive in the rain, with its lamps, traffic lights and roadside: the most that any level of
/// the city draws.
constexpr Level kHeaviestLevel{ModeType::Career, 7};

/// Frames in the garage before the first load.
constexpr int kMenuFrames = 30;

/// What `/proc/self/status` says under that name, in megabytes.
double MemoryMegabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') continue;
        return std::stod(line.substr(name.size() + 1)) / 1024;  // It counts in kB.
    }
    return 0;
}

/// Of all the threads, the rasteriser's too: on a busy machine a steadier measure of cost than the clock.
Milliseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Of this thread alone, which hands the rasteriser its work: while it is the busier, the measure of what a frame
/// costs it.
Milliseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

struct Frame {
    double milliseconds = 0;  ///< From the start of the frame to the start of the next.
    double drawing = 0;
    int draws = 0;
    int triangles = 0;
};

/// Times every frame from the one after `Start` on, up to a number of them.
class FrameTimes {
public:
    explicit FrameTimes(std::size_t wanted) : frames(wanted) {
        // From one frame's input to the next: all that the game does in a frame comes between.
        Runtime::AddToFrame(Stage::Input, [this] { Mark(); });
    }

    /// The frame under way is not counted: what it has drawn so far may be of an earlier one.
    void Start() { started = true; }
    bool IsFull() const { return count == frames.size(); }
    std::size_t Count() const { return count; }

    double Fps() const;
    double MedianMilliseconds() const;
    double Worst() const { return std::ranges::max(Taken(), {}, &Frame::milliseconds).milliseconds; }
    double UpdateMilliseconds() const;
    int Draws() const { return std::ranges::max(Taken(), {}, &Frame::draws).draws; }
    int Triangles() const { return std::ranges::max(Taken(), {}, &Frame::triangles).triangles; }

private:
    void Mark();
    std::span<const Frame> Taken() const { return {frames.data(), count}; }

    std::vector<Frame> frames;
    std::size_t count = 0;
    bool started = false;
    std::optional<Clock::time_point> last;
};

void FrameTimes::Mark() {
    if (!started || IsFull()) return;
    const auto now = Clock::now();
    if (last) {
        frames[count++] = {Milliseconds(now - *last).count(), Renderer::DrawSeconds() * 1000,
                           Renderer::Statistics().draws, Renderer::Statistics().triangles};
    }
    last = now;
}

double FrameTimes::Fps() const {
    double total = 0;
    for (const Frame& frame : Taken()) total += frame.milliseconds;
    return total > 0 ? static_cast<double>(count) * 1000 / total : 0;
}

double FrameTimes::MedianMilliseconds() const {
    std::vector<double> times;
    for (const Frame& frame : Taken()) times.push_back(frame.milliseconds);
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

double FrameTimes::UpdateMilliseconds() const {
    double total = 0;
    for (const Frame& frame : Taken()) total += frame.milliseconds - frame.drawing;
    return total / static_cast<double>(count);
}

/// As a player does: through the start, skipping its intro.
void ReachTheMenu(GameRun& game) {
    game.Enter(OJX::STARTINGSCENE_INDEX);
    game.GetPlayer().Click("SKIP");
    game.GetPlayer().WaitUntil("the main menu", [] { return Scenes::Active().buildIndex == OJX::MAINMENU_INDEX; });
}

/// From asking for the level to the end of the frame after the last scene that it brings in: that frame prepares the
/// shaders.
Milliseconds LoadLevel(GameRun& game, const Level& level) {
    constexpr int kSettlingFrames = 50;
    bool hasLoaded = false;
    const Object listener;
    Scenes::loaded.Subscribe(&listener, [&](Scene*, LoadMode) { hasLoaded = true; });

    ChooseLevel(level.mode, level.index);
    const auto began = Clock::now();
    game.Enter(OJX::CAREER_GAMESCENE_INDEX);
    auto ended = Clock::now();
    for (int quiet = 0; quiet < kSettlingFrames; ++quiet) {
        hasLoaded = false;
        game.GetPlayer().Frames();
        if (!hasLoaded) continue;
        ended = Clock::now();
        quiet = 0;
    }
    return ended - began;
}

bool MeasureFrames(const Level& level, const FramesOptions& options) {
    GameRun::Options setUp = options.game;
    setUp.canDraw = true;
    GameRun game(setUp);
    Renderer::SetWaitingForPicture(true);
    // All is drawn as in the game, whose first frame after a load prepares every shader, and whose later frames each
    // pay for what comes into view.
    Renderer::SetDrawing(true);
    // A player meets a level load in the garage, after the start has painted the menus' art and compiled their
    // shaders, and picks the level from its mode's list, which has read the levels by then.
    ReachTheMenu(game);
    game.GetPlayer().Frames(kMenuFrames);
    LevelDataset::Instance();
    Milliseconds slowestLoad{};
    double firstLoadMegabytes = 0;
    for (int load = 0; load < options.loads; ++load) {
        slowestLoad = std::max(slowestLoad, LoadLevel(game, level));
        if (load == 0) firstLoadMegabytes = MemoryMegabytes("VmRSS");
    }
    const double lastLoadMegabytes = MemoryMegabytes("VmRSS");

    Autopilot pilot(game.GetPlayer());
    pilot.PlayUntil([&] { return IsMidPlay(pilot.driver); });
    FrameTimes times(static_cast<std::size_t>(std::max(std::lround(options.seconds / Player::kFrameSeconds), 1L)));
    times.Start();
    const Milliseconds processorBefore = ProcessorTime();
    const Milliseconds threadBefore = ThreadTime();
    const auto outcome = pilot.PlayUntil([&] { return times.IsFull(); });
    const double counted = std::max<double>(static_cast<double>(times.Count()), 1);
    const Milliseconds processor = (ProcessorTime() - processorBefore) / counted;
    const Milliseconds thread = (ThreadTime() - threadBefore) / counted;
    if (!times.IsFull()) fmt::print(stderr, "the level ended before its frames were all drawn: {}\n", pilot.Trouble());

    fmt::print(
        R"({{"mode": "{}", "level": {}, "quality": {}, "fps": {:.1f}, "median_ms": {:.2f}, "worst_ms": {:.2f}, )"
        R"("update_ms": {:.2f}, "cpu_ms": {:.1f}, "main_ms": {:.1f}, "draws": {}, "triangles": {}, "load_ms": {:.0f}, "rss_mb": {:.0f})",
        ToString(level.mode), level.index, Screen::QualityLevel(), times.Fps(), times.MedianMilliseconds(),
        times.Worst(), times.UpdateMilliseconds(), processor.count(), thread.count(), times.Draws(), times.Triangles(),
        slowestLoad.count(), MemoryMegabytes("VmHWM"));
    if (options.loads > 1) {
        fmt::print(R"(, "loads": {}, "first_load_mb": {:.0f}, "last_load_mb": {:.0f})", options.loads,
                   firstLoadMegabytes, lastLoadMegabytes);
    }
    fmt::print("}}\n");
    return times.IsFull() && outcome != Autopilot::Outcome::Stuck && Log::ErrorCount() == 0;
}

}  // namespace

bool RunFrames(const FramesOptions& options) {
    const Level level = options.level ? ChosenLevels(options.mode, options.level).front() : kHeaviestLevel;
    // In a process of its own, which then holds nothing but the game.
    return RunInParallel({{"frames", [&] { return MeasureFrames(level, options); }}});
}

}  // namespace Playtest
