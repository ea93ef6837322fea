#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

using namespace Engine;

namespace {

/// A hundred labelled buttons in rows of ten, with the mouse resting on one. Returns the last label.
Text& BuildBusyScreen() {
    auto& column = Canvas::Create("Screen").GetRect().AddChild("Column").Stretch();
    column.Owner().AddComponent<ColumnLayout>();
    Text* label = nullptr;
    for (int y = 0; y < 10; ++y) {
        auto& row = column.AddChild("Row");
        row.Owner().AddComponent<RowLayout>();
        for (int x = 0; x < 10; ++x) {
            auto& button = row.AddChild("Button");
            button.Owner().AddComponent<Image>();
            button.Owner().AddComponent<Button>();
            label = &button.AddChild("Label").Stretch().Owner().AddComponent<Text>();
            label->SetText("Horn");
        }
    }
    Input::FeedPointer({.position = {100, 100}});
    return *label;
}

void FrameWithIdleScreen(benchmark::State& state) {
    BenchRun run;
    BuildBusyScreen();
    for (auto _ : state) run.Frame();
}
BENCHMARK(FrameWithIdleScreen);

void FrameWithChangingReadout(benchmark::State& state) {
    BenchRun run;
    Text& readout = BuildBusyScreen();
    for (auto _ : state) {
        readout.SetText(fmt::format("{} km/h", Time::Frame() % 100));
        benchmark::DoNotOptimize(readout.GetMesh());
        run.Frame();
    }
}
BENCHMARK(FrameWithChangingReadout);

}  // namespace
