/*
 * Runs the engine in fixed steps for a test and keeps two lists of its log: `lines` for searching
 * and `errors` for what should fail the test. `Launch` fills both, and the destructor reports the
 * errors that `TakeError` has not removed.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace {

auto Containing(std::string_view text) {
    // The predicate holds only a view, so the text must outlive it.
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest() {
    Log::SetTerminalOutput(false);
    Launch();
}

EngineTest::~EngineTest() {
    // Quits first, so that errors logged during shutdown are reported too.
    runtime.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->Step(kFrameSeconds);
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest frame, since a plain cast could lose one: 0.5 s gives 25 frames.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time.
    for (long left = std::lround(limitSeconds / kFrameSeconds); left > 0 && !condition(); --left) Frames();
    return condition();
}

void EngineTest::Relaunch() {
    runtime.reset();
    Launch();
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, Containing(text)));
}

bool EngineTest::TakeError(std::string_view text) {
    return std::erase_if(errors, Containing(text)) > 0;
}

void EngineTest::Launch() {
    // Subscribed before the runtime is built, to catch its start-up lines.
    Log::written.Subscribe([this](Log::Level level, std::string_view text) {
        lines.emplace_back(text);
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    runtime.emplace(Runtime::Options{.dataFolder = folder.Path(), .seed = 1});
}
