/*
 * Links the game to the tutorial manager. Enabling registers the named highlight and condition
 * functions and then subscribes to game events, which are passed on as enter triggers, able to
 * start a tutorial, or as exit triggers, which can only advance one. The manager's start and end
 * events come back here to lock and unlock the main view's scrolling, the practice button and the
 * back key. The end is also reported as a trigger itself, so that one tutorial can follow another.
 */
#include "game/tutorial/tutorial_triggers.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets/button.h"
#include "game/battle/arena/arena_visuals.h"
#include "game/battle/game_manager.h"
#include "game/battle/hero/player.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/items/inventory.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/collection/card_ui.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/menu/shop/chest_slot.h"
#include "game/ui/social/settings/insert_name_dialog.h"
#include "zarn/ui/close_buttons.h"
#include "zarn/ui/view_manager.h"

using Trigger = TutorialManager::Trigger;

namespace {

using Paths = std::vector<std::string>;
using Found = std::vector<Ref<Object>>;

// The defence conditions go by this, whatever the deck's size.
constexpr int DefenceCards = 4;

// From a root of the scene, or below `start`.
Object* Resolve(const std::string& path, const Object* start = nullptr) {
    Object* found = start ? start->FindChild(path) : Scenes::FindObject(path);
    // A miss is logged and returned as null, so a step carries on with the objects that were
    // found.
    if (!found) {
        Log::Error("Failed to find: {}", path);
    }
    return found;
}

// Passes null through, so it can be wrapped directly around Resolve.
Object* FirstChild(const Object* object) {
    return object && object->ChildCount() > 0 ? &object->Child(0) : nullptr;
}

void AddIfFound(Object* object, Found& found) {
    if (object) {
        found.emplace_back(object);
    }
}

template <class Row>
int CountOwned() {
    return std::ranges::count_if(Inventory::Instance->Items(),
                                 [](const auto& item) { return static_cast<bool>(item->Data.template As<Row>()); });
}

int CountIn(Ptr<const InventoryContextRow> context) {
    return std::ranges::count(Inventory::Instance->Items(), context->ID,
                              [](const auto& item) { return item->Context; });
}

bool Filled(const InventoryItem& item, Ptr<const InventoryContextRow> context) {
    // The item must itself lie in the context. With a MaxSize of 4, moving in the fourth item
    // gives true, while an item that now lies elsewhere gives false even if the context is full.
    return item.Context == context->ID && context->MaxSize == CountIn(context);
}

auto Entering(Trigger trigger) {
    // The trigger is captured by value because the callable outlives this call.
    return [trigger] { TutorialManager::OnTrigger(trigger, true); };
}

auto Exiting(Trigger trigger) {
    return [trigger] { TutorialManager::OnTrigger(trigger, false); };
}

} // namespace

void TutorialTriggers::OnEnable() {
    AddHighlightFuncs();
    AddConditionFuncs();
    // Observing comes last, so a trigger raised by an event finds its functions registered.
    ObserveEvents();
}

void TutorialTriggers::AddHighlightFuncs() {
    TutorialManager& manager = *m_tutorialManager;
    manager.AddHighlightFunc("FindPath", [](const Paths& paths, Found& found) {
        for (const std::string& path : paths) {
            AddIfFound(Resolve(path), found);
        }
    });
    manager.AddHighlightFunc("FindFirstChild", [](const Paths& paths, Found& found) {
        for (const std::string& path : paths) {
            AddIfFound(FirstChild(Resolve(path)), found);
        }
    });
    // Takes two parameters, the path of a parent and a path below its first child. A missing one
    // makes at() throw, though the second is read only when there is a child.
    manager.AddHighlightFunc("FindPathInFirstChild", [](const Paths& paths, Found& found) {
        if (const Object* child = FirstChild(Resolve(paths.at(0)))) {
            AddIfFound(Resolve(paths.at(1), child), found);
        }
    });
    // Finds nothing, so nothing is lifted and no pointer shows. As the step does name a function,
    // a tap on the dimming does not move it on.
    manager.AddHighlightFunc("OpenNameDialog", [](const Paths&, Found&) { Zarn::View::Open<InsertNameDialog>(); });
}

void TutorialTriggers::AddConditionFuncs() {
    TutorialManager& manager = *m_tutorialManager;
    manager.AddConditionFunc("IsInMainView", [] { return Zarn::ViewManager::IsTopmostAll<MainView>(); });
    // The manager keeps these functions, so they hold the page itself and not this component.
    manager.AddConditionFunc("OffenseScreenActive", [page = m_attackView] { return page->Active(); });
    manager.AddConditionFunc("DefenseScreenActive", [page = m_defenseView] { return page->Active(); });
    // A tab that is not there counts as inactive.
    manager.AddConditionFunc("HeroTabActive", [tab = m_heroTab] { return tab && tab->IsActive(); });
    manager.AddConditionFunc("HeroUpgradeable", [] {
        const Shared<InventoryItem> hero = CardSystem::Item(GameData::HeroItems.at(0));
        return hero && hero->AvailableUpgrades() > 0;
    });
    // This one asks for enough cards to fill the defence, the next for room in it. With 5 owned
    // and 3 placed both hold; with 4 placed the second fails.
    manager.AddConditionFunc("DefenseDeckFulfillable", [] { return CountOwned<LevelBlockItemRow>() >= DefenceCards; });
    manager.AddConditionFunc("DefenseDeckNotFull",
                             [] { return CountIn(InventoryContextRow::LoadoutLevelBlock) < DefenceCards; });
    manager.AddConditionFunc("GearOwned", [] { return CountOwned<GearItemRow>() > 0; });
    manager.AddConditionFunc("HasGuildAccess", [] {
        return Account::Instance->CurrentLevel()->Level >= GameData::GuildConfig->XPLevelRequirement;
    });
}

void TutorialTriggers::ObserveEvents() {
    Observe(MainView::OnEnter, Entering(Trigger::OnMainView));
    Observe(TutorialManager::OnStartTutorial, [this] { SetLocked(true); });
    // Unlocking must come before the trigger. The trigger may start the next tutorial, whose start
    // event locks again, and unlocking after that would leave it running unlocked.
    Observe(TutorialManager::OnEndTutorial, [this] {
        SetLocked(false);
        TutorialManager::OnTrigger(Trigger::OnTutorialEnd, true);
    });

    // The events of a battle are exit triggers, so they move a running tutorial on but never start
    // one.
    Observe(GameManager::OnIntroStart, Exiting(Trigger::OnIntroStart));
    Observe(GameManager::OnLevelStart, Exiting(Trigger::OnLevelStart));
    Observe(ArenaVisuals::OnIntroEnd, Exiting(Trigger::OnIntroEnd));
    Observe(Player::OnAim, Exiting(Trigger::OnAim));
    Observe(Player::OnShoot, Exiting(Trigger::OnShoot));
    Observe(GameManager::OnTurnEnd, Exiting(Trigger::OnTurnEnd));
    Observe(GameManager::OnLevelEnd, [this](Protocol::BattleResult result) {
        if (result == Protocol::BattleResult::Win) {
            TutorialManager::OnTrigger(Trigger::OnLevelComplete, false);
        } else {
            // Any result but a win abandons the tutorial without completing it, so it can start
            // again later unless an earlier step has already completed it.
            m_tutorialManager->EndTutorial();
        }
    });

    Observe(CardUI::OnOpen, [](CardUI&) { TutorialManager::OnTrigger(Trigger::OnCardContextMenuOpened, false); });
    Observe(Inventory::OnMove, [](const Shared<InventoryItem>& item, int, int) { OnMove(item); });
    Observe(Inventory::OnUpdateLevel, Exiting(Trigger::OnItemUpgrade));
    Observe(Inventory::OnAdd, Entering(Trigger::OnGainItem));

    // The chest slots.
    Observe(ChestSlot::OnRefresh, [](ChestSlot& slot) {
        // A refresh does not say what changed, so the state picks the trigger. Other states report
        // nothing.
        if (slot.State() == ChestSlot::ChestSlotState::ReadyToOpen) {
            TutorialManager::OnTrigger(Trigger::OnChestReady, true);
        } else if (slot.State() == ChestSlot::ChestSlotState::OpenInProgress) {
            TutorialManager::OnTrigger(Trigger::OnChestUnlockStarted, false);
        }
    });
}

void TutorialTriggers::OnMove(const Shared<InventoryItem>& item) {
    // Sent for every move, and before the deck triggers: a step that waits for OnEquip can give
    // way to one that waits for a full deck, and the same move then satisfies both.
    TutorialManager::OnTrigger(Trigger::OnEquip, false);
    if (Filled(*item, InventoryContextRow::LoadoutProjectile)) {
        TutorialManager::OnTrigger(Trigger::OnAttackDeckFull, false);
    } else if (Filled(*item, InventoryContextRow::LoadoutLevelBlock)) {
        TutorialManager::OnTrigger(Trigger::OnDefenseDeckFull, false);
    }
}

void TutorialTriggers::SetLocked(bool locked) {
    m_mainViewScroll->m_horizontal = !locked;
    m_buttonPractice->SetInteractable(!locked);
    AllowBackKey(!locked);
}

void TutorialTriggers::AllowBackKey(bool allow) {
    // These flags belong to the classes and outlive this component. OnDisable sets them again in
    // case it is switched off during a tutorial.
    Zarn::EscapeButton::KeyInputEnabled = allow;
    Zarn::ViewCloseButton::KeyInputEnabled = allow;
}
