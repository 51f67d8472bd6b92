/*
 * Fills the widgets that present an arena: its theme, victory chests, unlocked items and standing
 * for the player. Prepare stores the arena and fills the parts that depend on it alone, while
 * Refresh works out those that depend on the player's rating and runs again on enabling and on
 * rating changes.
 */
#include "game/ui/battle/arenas/arena_labels.h"

#include "engine/ui/image.h"
#include "game/data/game_data.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/campaigns.h"
#include "game/ui/battle/arenas/arena_views.h"
#include "game/ui/common/labels/sprite_utils.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/text_localizer.h"

namespace {

// Goes by Index and not by place in the table. The last arena gives null.
Ptr<const ArenaRow> NextArena(const ArenaRow& arena) {
    for (const Ptr<const ArenaRow> row : GameData::Arenas) {
        if (row->Index == arena.Index + 1) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

void ShowArenaTheme(const ArenaRow& arena, Zarn::TextLocalizer& name, Image& picture) {
    name.SetTextID(arena.Theme ? arena.Theme->Name : arena.IDText);
    SpriteUtils::Show(picture, arena.Theme ? arena.Theme->Illustration : nullptr);
}

void ShowVictoryChests(const ArenaRow& arena, Object& parent, ItemLabelOptions options) {
    // Comes before the early return, so an arena without a reward does not keep the chests of the
    // one shown before.
    parent.DestroyChildrenNow();
    if (!arena.VictoryReward) {
        return;
    }
    std::set<int> shown;
    for (const Ptr<const BundleContentRow> content : arena.VictoryReward->Contents) {
        // Each chest is shown once: boxes with the identifiers 7, 7 and 9 give two labels. Other
        // items fail the cast and never enter the set.
        if (dynamic_cast<const LootBoxItemRow*>(content->Item.Get()) && shown.insert(content->Item->ID).second) {
            ItemLabelBase::Create(content->Item, 1, parent, options);
        }
    }
}

void ArenaBuffLabel::Prepare(float value) {
    // P0 multiplies by 100 and drops the decimals, so the value is a fraction: 0.15 reads as 15
    // percent.
    m_textDescription->SetArguments(Formatting::Format("{0:P0}", value));
}

void ArenaTitleLabel::Prepare(Ptr<const ArenaRow> data) {
    m_data = data;
    ShowArenaTheme(*data, *m_textArenaName, *m_icon);
    if (m_textArenaIndex) {
        m_textArenaIndex->SetText(std::to_string(data->Index));
    }
    if (m_trophyReqLabel) {
        m_trophyReqLabel->Prepare(data->TrophyRequirement);
    }
    ShowUnlocks();
    if (m_buffContent && data->DefenseHPBuff) {
        m_buffLabel->Prepare(*data->DefenseHPBuff);
    }
    Refresh();
}

void ArenaTitleLabel::Refresh() {
    const auto profile = Account::Instance->Profile();
    // Enabling can come before Prepare, when there is no arena to judge yet.
    if (!m_data || !profile) {
        return;
    }
    const bool reached = m_data->TrophyRequirement && profile->Rating >= *m_data->TrophyRequirement;
    const Ptr<const ArenaRow> next = NextArena(*m_data);
    // If this arena needs 400 trophies and the next 800, ratings from 400 to 799 make it current.
    // At 800 it is still reached but no longer current. The last arena has no upper limit.
    const bool belowNext = !next || (next->TrophyRequirement && *next->TrophyRequirement > profile->Rating);
    m_contentCurrent->SetActive(!m_isTutorial && reached && belowNext);
    if (m_contentLocked) {
        m_contentLocked->SetActive(!reached);
    }
}

void ArenaTitleLabel::OnInfo() {
    Zarn::View::Open<ArenaInfoView>(m_data);
}

void ArenaTitleLabel::OnEnable() {
    Observe(Account::OnRatingChange, &ArenaTitleLabel::Refresh);
    Refresh();
}

void ArenaTitleLabel::ShowUnlocks() {
    std::vector<Ptr<const ItemRow>> items;
    std::ranges::copy_if(GameData::Items, std::back_inserter(items),
                         [&](Ptr<const ItemRow> item) { return item->UnlockArena == m_data; });
    // Items without a rarity sort as 0, and those of equal order stay in table order.
    std::ranges::stable_sort(items, {}, [](Ptr<const ItemRow> item) { return item->Rarity ? item->Rarity->Order : 0; });

    m_cardParent->DestroyChildrenNow();
    m_cardUnlockContent->SetActive(!items.empty());
    for (const Ptr<const ItemRow> item : items) {
        ItemLabelBase::Create(item, 1, *m_cardParent, {.showName = false, .showCount = false, .showSubtitle = false});
    }
}

void ArenaQuestLabel::Prepare(Ptr<const QuestRow> data) {
    m_data = data;
    m_rewardParent->DestroyChildrenNow();
}

void ButtonArenas::OnClick() {
    Zarn::View::Open<ArenaView>();
}

void ButtonArenas::OnEnable() {
    Observe(Account::OnRatingChange, &ButtonArenas::Refresh);
    Refresh();
}

void ButtonArenas::Refresh() {
    const Ptr<const ArenaRow> current = Account::Instance->CurrentArena();
    // The trainer arena stands in until the player has a current arena and has completed the
    // trainer campaign.
    const bool trained = current && Campaigns::Instance->IsCompleted(CampaignRow::Trainer);
    const ArenaRow& arena = trained ? *current : *ArenaRow::Trainer();
    m_textArena->SetTextID(arena.IDText);
    ShowArenaTheme(arena, *m_textThemeName, *m_icon);
}
