/*
 * Drives the top bar from a list of requests and places the chat button by separate rules.
 * ShowOverlay adds a request when its view is pushed and removes it when popped; each change makes
 * Evaluate work out the whole layout again from what is left. The chat button ignores those
 * requests and follows the tutorial, the topmost view and the placement setting.
 */
#include "game/ui/menu/home/hud.h"

#include "engine/ui/canvas_group.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/tutorial_rows.h"
#include "game/systems/instance_system.h"
#include "game/systems/tutorials.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/menu/home/chat_placement.h"
#include "game/ui/menu/home/currency_label.h"
#include "game/ui/menu/home/main_view.h"
#include "zarn/net/services/settings.h"
#include "zarn/ui/view_manager.h"

using Behaviour = HUDLabel::Behaviour;

void HUDLabel::Set(Behaviour behaviour, bool forceDisable) {
    // Comes before the Ignore test, so that a forced disable also hides a part that would
    // otherwise be left as it is.
    if (forceDisable) {
        behaviour = Behaviour::Disable;
    }
    if (behaviour == Behaviour::Ignore) {
        return;
    }
    const bool interactable = behaviour == Behaviour::EnableAsInteractable;
    m_canvasGroup->SetInteractable(interactable);
    m_canvasGroup->SetBlocksRaycasts(interactable);
    m_root->SetActive(HUD::Show(behaviour));
}

bool HUD::Show(Behaviour behaviour) {
    return behaviour == Behaviour::EnableAsInteractable || behaviour == Behaviour::EnableAsNonInteractable;
}

// Requests are not merged by context: pushing twice with the same one keeps both until Remove
// drops them together.
void HUD::PrepareLayout(Options options) {
    m_options.push_back(std::move(options));
    Evaluate();
}

// Works for a request anywhere in the list, so views may go in any order. If the newest goes, the
// one before it takes effect again.
void HUD::Remove(const void* context) {
    std::erase_if(m_options, [&](const Options& request) { return request.Context == context; });
    Evaluate();
}

void HUD::OnEnable() {
    Observe(TutorialManager::OnEndTutorial, &HUD::RefreshChatButton);
    Observe(InstanceSystem::OnInstanceJoined, &HUD::RefreshChatButton);
    Observe(Zarn::Settings::OnChange, &HUD::OnSettingChange);
    Observe(Zarn::ViewManager::OnBecameTopmost, &HUD::RefreshChatButton);
    RefreshChatButton();
}

void HUD::OnStart() {
    m_actionPointSlider->Prepare(CurrencyItemRow::ActionPoint, ItemGeneratorRow::ActionPoint->MaxCount);
}

void HUD::Evaluate() {
    // Starts with both parts on Disable, so a part that no request speaks for is hidden.
    Options layout;
    // Runs from oldest to newest, so the last request with an opinion wins, for each part on its
    // own. If A asks for XP and gold and B, pushed later, ignores XP and asks for gems, the bar
    // shows XP and gems.
    for (const Options& request : m_options) {
        if (request.XP != Behaviour::Ignore) {
            layout.XP = request.XP;
        }
        if (request.Currencies != Behaviour::Ignore) {
            layout.Currencies = request.Currencies;
            // The items come from the same request as the behaviour and replace the earlier list;
            // they are not added to it.
            layout.Items = request.Items;
        }
    }

    m_xpContent->Set(layout.XP);
    m_background->SetActive(Show(layout.XP) || (Show(layout.Currencies) && !layout.Items.empty()));
    m_currencies->Set(layout.Currencies);
    // Hidden currencies keep their labels, which the next visible layout can reuse.
    if (Show(layout.Currencies)) {
        ShowCounters(layout.Items);
    }
}

void HUD::ShowCounters(const std::vector<Ptr<const ItemRow>>& items) {
    // Labels are reused by item ID. With 1 and 2 on the bar and 2 and 3 wanted, label 2 moves
    // over, 3 is instantiated, and 1 stays behind in unused and is destroyed.
    auto unused = std::exchange(m_currencyLabels, {});
    for (const Ptr<const ItemRow> item : items) {
        // Extracting an ID that is not there gives an empty node, and inserting that does nothing.
        // An item listed twice therefore finds its label from the first round and gets no second
        // one.
        m_currencyLabels.insert(unused.extract(item->ID));
        Ref<CurrencyLabel>& label = m_currencyLabels[item->ID];
        if (!label) {
            label = m_currencyLabelPrefab.Instantiate(*m_currencyLabelParent);
            label->Owner().SetName(item->IDText);
            label->Prepare(item);
        }
    }
    for (const auto& [id, label] : unused) {
        label->Owner().DestroyNow();
    }
    // Moving each label to the end in map order leaves them sorted by ID, whatever the order of
    // the request or the age of the labels.
    for (const auto& [id, label] : m_currencyLabels) {
        label->Owner().MoveToLast();
    }
}

void HUD::OnSettingChange(int id, int64_t value) {
    if (ChatPlacement::IsSetting(id)) {
        SetChatButton(ChatPlacement::IsOnPlayPage(value));
    }
}

void HUD::RefreshChatButton() {
    SetChatButton(ChatPlacement::IsOnPlayPage());
}

void HUD::SetChatButton(bool onPlayPage) {
    if (m_buttonChat) {
        const Ptr<const TutorialRow> lastForced = GameData::Config->LastForcedTutorial;
        // Without a last forced tutorial in the config, there is nothing to wait for.
        const bool taught = !lastForced || Tutorials::Instance->IsCompleted(lastForced->ID);
        // It belongs to the home screen, and would cover the corner of any screen above it.
        const bool home = Zarn::ViewManager::IsTopmostAll<MainView>();
        m_buttonChat->Set(taught && home && !onPlayPage ? Behaviour::EnableAsInteractable : Behaviour::Disable);
    }
}

void ShowOverlay::OnPushed() {
    HUD::Options options{.Context = this, .XP = m_xp, .Currencies = m_currencies};
    if (m_showGold) {
        options.Items.push_back(CurrencyItemRow::Gold);
    }
    if (m_showGems) {
        options.Items.push_back(CurrencyItemRow::Gem);
    }
    if (HUD::Instance) {
        HUD::Instance->PrepareLayout(std::move(options));
    }
}

void ShowOverlay::OnPopped() {
    if (HUD::Instance) {
        HUD::Instance->Remove(this);
    }
}
