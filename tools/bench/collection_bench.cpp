#include "bench/allocation_counter.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/menu/collection/card_collection.h"
#include "game/ui/menu/home/main_view.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr int CardCount = 200;

// The spells, over and over, so that the page holds as many cards as a large collection.
class ManySpells : public ProjectileCollection {
public:
    std::vector<Ptr<const ItemRow>> Items() const override {
        std::vector<Ptr<const ItemRow>> rows;
        for (int i = 0; i < CardCount; ++i) {
            rows.emplace_back(GameData::ProjectileItems[static_cast<size_t>(i) % GameData::ProjectileItems.size()]);
        }
        return rows;
    }
};

// The real client on its attack page, whose spell collection is replaced by one of two hundred cards.
class AttackPage {
public:
    AttackPage() {
        m_driver.Tap("Guest");
        if (!m_driver.StepUntil([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); })) {
            throw std::runtime_error("The home screen did not come");
        }
        TutorialManager::Instance->CompleteAllTutorials();
        Scenes::Find<MainView>()->m_snappingScroller->Select(MainView::ShopPage + 1);
        m_driver.StepSeconds(2);

        ProjectileCollection& shipped = *Ptr(Scenes::Find<ProjectileCollection>());
        shipped.SetEnabled(false);
        shipped.m_parent->DestroyChildren();
        Object& host = shipped.Owner().AddChild("Bench");
        host.SetActive(false);
        m_cards = host.Add<ManySpells>();
        m_cards->m_parent = shipped.m_parent;
        m_cards->m_textFoundX = shipped.m_textFoundX;
        m_cards->m_targetDeck = shipped.m_targetDeck;
        host.SetActive(true);
        m_driver.StepSeconds(1);
        m_list = shipped.Owner().FindInParents<ScrollView>();
    }

    Drive::Driver m_driver{Drive::Options{}};
    Ref<ManySpells> m_cards;
    Ref<ScrollView> m_list;
};

// The page coming back into sight: its cards are sorted and placed, and the frame lays out and draws them.
void AttackPageOpen(benchmark::State& state) {
    AttackPage page;
    Object& pages = *page.m_list->Owner().Parent();
    for (auto _ : state) {
        state.PauseTiming();
        pages.SetActive(false);
        page.m_driver.Step();
        state.ResumeTiming();
        pages.SetActive(true);
        page.m_driver.Step();
    }
    state.counters["cards"] = static_cast<double>(page.m_cards->Cards().size());
}
BENCHMARK(AttackPageOpen)->Iterations(50)->Unit(benchmark::kMillisecond);

// Building the two hundred cards anew, as a join does, and the frame that shows them.
void AttackPageBuild(benchmark::State& state) {
    AttackPage page;
    for (auto _ : state) {
        page.m_cards->Prepare();
        page.m_driver.Step();
    }
}
BENCHMARK(AttackPageBuild)->Iterations(20)->Unit(benchmark::kMillisecond);

// Scrolls forty units a frame, turning round at either end.
void AttackPageScrolling(benchmark::State& state) {
    AttackPage page;
    RectTransform& content = page.m_list->Content();
    const float range = content.Height() - page.m_list->Viewport().Height();
    float speed = -40;
    const auto frame = [&] {
        const float y = content.AnchoredPosition().y;
        speed = y <= 0 ? 40 : y >= range ? -40 : speed;
        content.SetAnchoredPosition({content.AnchoredPosition().x, y + speed});
        page.m_driver.Step();
    };
    // Once down and up, so that every card has been in sight and its texts and sprites are ready.
    for (int i = 0; i < 2 * static_cast<int>(range / 40) + 2; ++i) {
        frame();
    }
    const int64_t rebuildsBefore = Layout::RebuildCount();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            frame();
        }
    }
    state.counters["layouts"] = benchmark::Counter(static_cast<double>(Layout::RebuildCount() - rebuildsBefore),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(AttackPageScrolling)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
