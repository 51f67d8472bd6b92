/*
 * Signs a guest in through the driver, opens the leaderboards and swaps the ranking the server
 * sent for a made-up one of a chosen length, then times frames while it scrolls. The swap has to
 * wait for the server's answer, which would otherwise arrive later and take its place. Set-up that
 * does not reach the expected state throws, so no other screen is timed by mistake.
 */
#include "bench/allocation_counter.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/scroll_recycler.h"
#include "game/ui/events/leaderboards.h"
#include "game/ui/menu/home/main_view.h"
#include "zarn/net/connection.h"
#include "zarn/ui/view_manager.h"

namespace {

// Values fall as ranks rise: for a count of 100 the first entry has rank 1, user -10 and value
// 100, the last rank 100, user -109 and value 1. Every second entry has a guild, so both kinds of
// row are drawn.
Protocol::Leaderboard Ranking(int count) {
    Protocol::Leaderboard ranking;
    for (int i = 0; i < count; ++i) {
        ranking.Entries.push_back({.Rank = i + 1,
                                   .UserID = -10 - i,
                                   .UserName = "Player " + std::to_string(i + 1),
                                   .Value = static_cast<float>(count - i),
                                   .CountryCode = "FI",
                                   .GuildName = i % 2 ? std::optional<std::string>("Guild") : std::nullopt});
    }
    return ranking;
}

// Whole frames of the real client while the player ranking scrolls, half an entry a frame, turning at either end.
void LeaderboardScrolling(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Drive::Driver driver({});
    driver.Tap("Guest");
    if (!driver.StepUntil([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); })) {
        throw std::runtime_error("The home screen did not come");
    }
    TutorialManager::Instance->CompleteAllTutorials();
    Zarn::View::Open<LeaderboardsView>();
    LeaderboardPlayerList* list = nullptr;
    // The server's own answer comes first, and this one replaces it.
    const bool answered = driver.StepUntil([&list] {
        // Looked up again on each try, because the list may not exist in the first frames after
        // the view is opened.
        for (LeaderboardPlayerList* candidate : Scenes::FindAll<LeaderboardPlayerList>()) {
            list = candidate;
        }
        return list && list->Held();
    });
    if (!answered) {
        throw std::runtime_error("The server did not send its ranking");
    }
    Zarn::Connection::Deliver(Ranking(count));
    driver.StepSeconds(1);
    if (static_cast<int>(list->Held()->Entries.size()) != count) {
        throw std::runtime_error("The ranking is not shown");
    }
    ScrollRecycler& recycler = *list->m_scrollRecycler;
    float speed = 60;
    const AllocationCounter counter(state);
    for (auto _ : state) {
        const auto& entries = recycler.Entries();
        speed = entries.front().Index == 0 ? 60 : entries.back().Index == count - 1 ? -60 : speed;
        recycler.GetRect().SetAnchoredPosition(recycler.GetRect().AnchoredPosition() + Vec2(0, speed));
        driver.Step();
    }
}
// A thousand frames at half an entry each pass 500 entries, so the short list turns round several
// times while the long one never nears its end.
BENCHMARK(LeaderboardScrolling)->Arg(100)->Arg(10'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
