#include "game/ui/menu/cards/card.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/menu/cards/card_system.h"
#include "game/ui/menu/cards/card_upgrade_slider.h"
#include "game/ui/menu/collection/card_ui.h"
#include "game/ui/menu/collection/card_view.h"
#include "game/ui/menu/collection/decks.h"
#include "zarn/data/loadable_assets.h"

namespace {

constexpr float ScrollSeconds = 0.1f;

} // namespace

Card& Card::Create(Object& parent) {
    return Zarn::LoadableAssets::Get<Card>("UI/Card").Instantiate(parent);
}

std::optional<int> Card::Level() const {
    return m_overrideLevel || !m_item ? m_overrideLevel : m_item->Level;
}

void Card::Prepare(Shared<InventoryItem> item, Ptr<const ItemRow> data) {
    Owner().SetName(fmt::format("Card ({})", data->ID));
    m_isInventoryItem = true;
    m_item = std::move(item);
    m_data = data;
    Visuals->Prepare(data);
    Refresh();
}

void Card::Prepare(Ptr<const ItemRow> data, std::optional<int> level, std::optional<int> count) {
    m_data = data;
    m_isInventoryItem = false;
    m_overrideLevel = level;
    m_cardStateInfo->Owner().SetActive(false);
    Visuals->Prepare(data);
    Visuals->SetLevel(level);
    Visuals->SetCount(count);
}

void Card::Refresh() {
    if (!m_isInventoryItem || !m_data) {
        return;
    }
    if (!m_item) {
        m_item = CardSystem::Item(m_data);
    }
    if (!m_item) {
        ShowNotFound();
        return;
    }

    m_notificationBadge->SetPath({m_item->NotificationPath()});
    Visuals->SetFound(true);
    m_cardStateInfo->Prepare(*this);
    m_cardStateInfo->Owner().SetActive(true);
    if (m_item->UpgradeData) {
        Visuals->SetLevel(m_item->Level);
    } else {
        Visuals->SetMaxLevel(true);
    }
}

void Card::SetHighlighted(bool highlighted) {
    m_animation->Play(highlighted ? m_clipHighlighted : m_clipReset);
}

void Card::SetUIActive(bool active) {
    if (active) {
        m_canvasObject->GetOrAdd<Canvas>().SetSortingOrder(1);
        m_canvasObject->GetOrAdd<Raycaster>();
    } else if (Canvas* canvas = m_canvasObject->Find<Canvas>()) {
        m_canvasObject->Get<Raycaster>().RemoveNow();
        canvas->RemoveNow();
    }
}

void Card::Reveal(RectTransform& area) {
    const ScrollView* list = Owner().FindInParents<ScrollView>();
    if (!list || !list->m_vertical) {
        return;
    }
    Layout::RebuildNow(area.Owner());
    const RectTransform& viewport = list->Viewport();
    const Rect bounds = area.WorldBounds();
    const float below = viewport.LocalRect().Min.y - viewport.FromScreen(bounds.Min).y;
    const float above = viewport.FromScreen(bounds.Max).y - viewport.LocalRect().Max.y;
    if (below > 0 || above > 0) {
        StartRoutine(AnimateMove(list->Content(), {0, below > 0 ? below : -above}));
    }
}

void Card::OnClick() {
    if (TargetDeck && TargetDeck->PendingSwap) {
        TargetDeck->SwapPendingWith(*this);
    } else if (m_cardUI) {
        m_cardUI->ShowInfo();
    } else if (const Action onClick = m_onClick) {
        onClick();
    } else if (m_item && m_isInventoryItem && m_cardUIPrefab) {
        OpenMenu();
    } else if (m_data && CardSystem::SupportsCardView(m_data)) {
        Zarn::View::Open<CardView>(m_data, Level());
    }
}

void Card::OpenMenu() {
    CardUI& menu = m_cardUIPrefab.Instantiate(*m_canvasObject);
    menu.Owner().SetName(m_cardUIPrefab.Name());
    menu.Owner().SetSiblingIndex(1);
    m_cardUI = menu;
    menu.Prepare(*this);
    Reveal(menu.Owner().GetRect());
}

void Card::ForgetMenu(const CardUI& menu) {
    if (m_cardUI.Get() == &menu) {
        m_cardUI = nullptr;
    }
}

void Card::OnEnable() {
    Observe(Inventory::OnAnyChange, &Card::OnAnyChange);
    Refresh();
}

void Card::OnAnyChange(const Shared<InventoryItem>& item) {
    if (m_isInventoryItem && item->TypeID == m_data->ID) {
        if (!m_item) {
            m_item = item;
        }
        Refresh();
    }
}

void Card::ShowNotFound() {
    const Ptr<const ArenaRow> current = Account::Instance->CurrentArena();
    const Ptr<const ArenaRow> unlock = m_data->UnlockArena;
    Visuals->SetLockedContentEnabled(current && unlock && current->Index < unlock->Index);
    Visuals->SetUnlockArena(unlock ? unlock->IDText : std::string());
    Visuals->SetFound(false);
}

Routine Card::AnimateMove(Ref<RectTransform> rect, Vec2 offset) {
    const Vec2 start = rect->AnchoredPosition();
    for (float t = 0; t < 1; t += Time::Delta() / ScrollSeconds) {
        rect->SetAnchoredPosition(start + offset * (t * t * (3 - 2 * t)));
        co_await NextFrame();
    }
    rect->SetAnchoredPosition(start + offset);
}
