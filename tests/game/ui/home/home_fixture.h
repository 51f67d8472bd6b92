/*
 * Brings a test to the home screen and gives it ways to change what the client knows. SetUp boots,
 * completes the tutorials and waits for the main view, so a test starts with that view on top. The
 * count and progress helpers deliver messages straight to the client, while Rejoin drops the
 * connection and waits for the next join, after which the server's own values are back.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/main_view.h"
#include "support/client_test.h"
#include "zarn/ui/view_manager.h"

// A new player on the home screen, past the tutorials. What the helpers change is known to the client alone.
class HomeTest : public ClientTest {
protected:
    void SetUp() override {
        Boot();
        Await([] { return static_cast<bool>(TutorialManager::Instance); });
        TutorialManager::Instance->CompleteAllTutorials();
        Await([] { return Zarn::ViewManager::IsTopmostAll<MainView>(); });
        Sync();
        StepSeconds(0.5f);
    }

    // Builds what the layers have not built yet, since a view that does not exist cannot be found.
    // Inactive ones count as well.
    template <class T>
    static T& The() {
        for (Zarn::ViewManager* layer : Zarn::ViewManager::ViewManagers()) {
            layer->BuildAll();
        }
        return *Ptr(Scenes::Find<T>(Inactive::Include));
    }
    static Object& Child(const Component& root, std::string_view path) { return *Ptr(root.Owner().FindChild(path)); }

    void Rejoin() {
        bool joined = false;
        Tracked listener;
        // Subscribed before the drop, so that the join cannot pass unnoticed.
        InstanceSystem::OnInstanceJoined.Subscribe(&listener, [&] { joined = true; });
        m_server->Drop();
        Await([&] { return joined; });
    }

    static Shared<InventoryItem> StackOf(Ptr<const ItemRow> item) {
        return Inventory::Instance->Items().FindFirst([&](const auto& stack) { return stack.TypeID == item->ID; });
    }
    // Updates the player's stack, or adds one if there is none. The new stack's ID is the negated
    // type ID, so type 7 gets -7 and two types cannot share one.
    static void SetCount(Ptr<const ItemRow> item, int count) {
        if (const Shared<InventoryItem> stack = StackOf(item)) {
            Zarn::Connection::Deliver(Zarn::Protocol::UpdateItemCount{.ItemID = stack->ItemID, .Count = count});
        } else {
            const Zarn::Protocol::Item added{.ItemID = -item->ID, .TypeID = item->ID, .Count = count};
            Zarn::Connection::Deliver(Zarn::Protocol::AddItem{.Item = MakeShared<Zarn::Protocol::Item>(added)});
        }
    }
    static void SetProgress(Ptr<const CampaignRow> data, int lastCompleted) {
        const int64_t id = Campaigns::Instance->Get(data)->CampaignID;
        Zarn::Connection::Deliver(Protocol::UpdateCampaign{.CampaignID = id, .LastCompleted = lastCompleted});
    }
};
