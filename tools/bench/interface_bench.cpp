#include "bench/allocation_counter.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int WarmUpFrames = 60;

Ptr<const Sprite> RoundedSquare(std::string_view attributes) {
    return Sprite::FromSvg(
        "square",
        fmt::format(R"(<svg width="24" height="24" {}><rect width="24" height="24" rx="8" fill="#fff"/></svg>)",
                    attributes));
}

// Four objects: a nine-sliced panel with an icon, an outlined number and a bar.
Text& AddCard(Object& parent, int number) {
    Object& card = parent.AddChild("Card");
    card.Add<Image>(RoundedSquare(R"(data-border="8")"), Color::Hex(0x382c80));
    card.Add<ColumnLayout>(LineOptions{.spacing = 2, .padding = 4});
    card.AddChild("Icon").Add<Image>(RoundedSquare("")).SetPreserveAspect(true);
    Text& text = card.AddChild("Count").Add<Text>(std::to_string(number), TextStyle{.size = 18, .outline = 2});
    Object& bar = card.AddChild("Bar");
    bar.Add<Image>().SetFillAmount(0.6f);
    bar.Add<LayoutElement>().SetFixedHeight(6);
    return text;
}

// 2,000 objects, every one of them in sight. Gives one of the texts.
Text& BuildScreen() {
    Screen::Resize({1080, 1920});
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<GridLayout>(GridOptions{.cellSize = {54, 76}});
    for (int i = 1; i < 500; ++i) {
        AddCard(canvas, i);
    }
    return AddCard(canvas, 500);
}

// Times whole frames, up to the finished draw list, with `change` made before each.
template <class Change>
void MeasureFrames(benchmark::State& state, Change change) {
    Renderer renderer;
    const auto frame = [&] {
        change();
        FrameLoop::Step(FrameTime);
        renderer.Build();
        benchmark::DoNotOptimize(renderer.List().Finish());
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        frame();
    }
    const int64_t rebuildsBefore = Layout::RebuildCount();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    state.counters["layouts"] =
        benchmark::Counter(Layout::RebuildCount() - rebuildsBefore, benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = renderer.List().VertexCount();
    FrameLoop::Shutdown();
}

void StillScreen(benchmark::State& state) {
    BuildScreen();
    MeasureFrames(state, [] {});
}
BENCHMARK(StillScreen)->Unit(benchmark::kMicrosecond);

void ScreenWithOneChangingText(benchmark::State& state) {
    Text& text = BuildScreen();
    int count = 0;
    MeasureFrames(state, [&] { text.SetText(std::to_string(++count % 1000)); });
}
BENCHMARK(ScreenWithOneChangingText)->Unit(benchmark::kMicrosecond);

} // namespace
