/*
 * Brings the client to the lootbox screen by delivering the messages itself, then times frames of
 * the reveal. The box is added to the inventory first and its opening result follows, both under
 * the same item ID. Before timing, it checks that the view is on top and shows an item label, and
 * throws if not.
 */
#include "bench/allocation_counter.h"
#include "drive/driver.h"
#include "engine/render/world/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/shop/lootbox_open_view.h"
#include "protocol/loot_boxes.h"
#include "zarn/net/connection.h"
#include "zarn/protocol/inventory.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr int64_t BoxID = -1;

// Searches the items one by one and throws for an unknown text, so callers can use the result
// without a null check.
Ptr<const ItemRow> Row(std::string_view idText) {
    for (const Ptr<const ItemRow> row : GameData::Items) {
        if (row->IDText == idText) {
            return row;
        }
    }
    throw std::runtime_error("The sample data has no such item");
}

Protocol::BundleContent Item(std::string_view idText, int count) {
    return {.BundleItem = MakeShared<Protocol::BundleItem>(Protocol::BundleItem{Row(idText)->ID, count})};
}

// A frame of the lootbox screen while it reveals a card, with the box's sparks flying, up to its draw list.
void LootboxRevealFrame(benchmark::State& state) {
    Drive::Driver driver({});
    driver.Tap("Guest");
    if (!driver.StepUntil([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); })) {
        throw std::runtime_error("The home screen did not come");
    }
    TutorialManager::Instance->CompleteAllTutorials();
    driver.StepSeconds(1);

    // The box arrives and its result with it, as from the server.
    const Zarn::Protocol::Item box{
        .ItemID = BoxID, .TypeID = Row("CHEST_GOLD")->ID, .Context = InventoryContextRow::LootBox->ID, .Count = 1};
    Zarn::Connection::Deliver(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(box)});
    Protocol::BundleContent bundle;
    bundle.BundleContents = {Item("CARD_GHOST", 1), Item("CARD_LIGHTNING", 8), Item("GOLD", 600)};
    Zarn::Connection::Deliver(
        Protocol::LootBoxOpenResult{.ItemID = BoxID, .Bundle = MakeShared<Protocol::BundleContent>(bundle)});
    // Long enough for the screen to open and begin its reveal; the check below fails if a change
    // to the animation's timing makes this wait too short or too long.
    driver.StepSeconds(1.8f);
    LootboxOpenView& view = *Ptr(Scenes::Find<LootboxOpenView>());
    ParticleSystem& sparks = *Ptr(view.m_lootboxAnimationParent->FindInChildren<ParticleSystem>());
    if (!view.IsTopmost() || view.m_itemLabelParent->Children().empty()) {
        throw std::runtime_error("The box is not being revealed");
    }

    int frame = 0;
    const AllocationCounter counter(state);
    for (auto _ : state) {
        // Played again at frames 0, 60, 120 and so on, ten times in the 600 iterations, so that
        // the sparks do not die out for the rest of the run.
        if (frame++ % 60 == 0) {
            sparks.Play();
        }
        driver.Step();
    }
    // The count after the last frame alone, which is 60 steps after the sparks were last played,
    // and not an average over the run.
    state.counters["particles"] = sparks.ParticleCount();
}
BENCHMARK(LootboxRevealFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
