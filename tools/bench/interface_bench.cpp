/*
 * Builds interface trees straight from engine parts, with no game client, and times frames of them
 * up to the finished draw list. One benchmark leaves a full screen alone, one sets a single text
 * on it each frame, and one scrolls a recycled list. Each builds its objects first and then passes
 * a small change to MeasureFrames, which runs that change, the frame loop and the renderer in turn
 * and shuts the frame loop down at the end.
 */
#include "bench/allocation_counter.h"
#include "engine/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/ui/common/scrolling/scroll_recycler.h"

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
    // Cells of 54 by 76 with no gaps put 20 cards in a row across 1080, so 500 cards take 25 rows
    // and 1900 of the 1920 units of height. More cards or larger cells would push some out of
    // sight.
    Screen::Resize({1080, 1920});
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<GridLayout>(GridOptions{.cellSize = {54, 76}});
    for (int i = 1; i < 500; ++i) {
        AddCard(canvas, i);
    }
    return AddCard(canvas, 500);
}

const Template<> RowTemplate("Row", [](Object& root) {
    root.Add<OverlayLayout>();
    root.Add<LayoutElement>().SetPreferredHeight(120);
    // The number is a placeholder, which TryPrepareScrollItem overwrites whenever it fills a row.
    AddCard(root, 0);
});

// Numbered rows for a recycled list.
class Rows : public Component, public IScrollItemSource {
public:
    explicit Rows(int count) : m_count(count) {}

    bool TryPrepareScrollItem(ScrollRecycler& recycler, int index, ScrollRecycler::PooledScrollItem& item) override {
        if (index < 0 || index >= m_count) {
            return false;
        }
        // Five digits keep the texts equally long up to index 99999, the last of the longer list:
        // row 7 reads 00007.
        recycler.GetPooledItem(RowTemplate, index, item).FindInChildren<Text>()->SetText(fmt::format("{:05}", index));
        return true;
    }

private:
    int m_count;
};

ScrollRecycler& BuildList(int rowCount) {
    Screen::Resize({1080, 1920});
    // Made inactive, so that the list has its scroll view, content and item source before the
    // canvas becomes active.
    Object& canvas = Object::Create("Canvas", false);
    canvas.Add<Canvas>();
    canvas.Add<RectClip>();
    auto& list = canvas.AddChild("Content").Add<ScrollRecycler>();
    list.m_scrollRect = canvas.Add<ScrollView>();
    list.m_scrollRect->m_content = list.GetRect();
    list.SetItemSource(&canvas.Add<Rows>(rowCount));
    canvas.SetActive(true);
    return list;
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
    // Read after the warm-up, so that the first layout of the new objects is not counted.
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
    // The remainder keeps the text at three digits or fewer, and neighbouring frames still differ:
    // 999 is followed by 0.
    MeasureFrames(state, [&] { text.SetText(std::to_string(++count % 1000)); });
}
BENCHMARK(ScreenWithOneChangingText)->Unit(benchmark::kMicrosecond);

// Scrolls half a row a frame, turning round at either end of the list.
void RecycledListScrolling(benchmark::State& state) {
    const int rowCount = static_cast<int>(state.range(0));
    ScrollRecycler& list = BuildList(rowCount);
    float speed = 60;
    MeasureFrames(state, [&] {
        const auto& entries = list.Entries();
        // A row is 120 high, so 60 is half of one. Between the ends the last speed is kept, which
        // carries the list on to the other end. The entries must not be empty, even on the first
        // call, which comes before any step of the frame loop.
        speed = entries.front().Index == 0 ? 60 : entries.back().Index == rowCount - 1 ? -60 : speed;
        list.GetRect().SetAnchoredPosition(list.GetRect().AnchoredPosition() + Vec2(0, speed));
    });
}
BENCHMARK(RecycledListScrolling)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
