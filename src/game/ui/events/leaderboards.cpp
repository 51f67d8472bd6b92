/*
 * Draws rankings of players and guilds, and the rewards for their ranks. A list first starts to
 * listen and then sends its request; the answer is stored and the recycler rebuilt, which calls
 * back into TryPrepareScrollItem to fill a pooled label for each row. The entry labels share a
 * base that keeps the ID for the tap and marks the player's own row, and the derived ones add the
 * value in their own form. Labels are reused for other entries, so a Prepare has to set again what
 * an earlier entry left behind.
 */
#include "game/ui/events/leaderboards.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/game_data.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/social/guild.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/events/ranking_values.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "game/ui/social/profile/profile_view.h"
#include "zarn/data/text_localizer.h"

void LeaderboardPlayerInfoLabel::Prepare(const Protocol::LeaderboardEntry& entry) {
    m_rank->SetText(fmt::format("{}.", entry.Rank));
    m_textUsername->SetText(entry.UserName.value_or(""));
    m_flag->Prepare(entry.CountryCode.value_or(""));
    // Switched both ways, because a pooled label may have shown a player with a guild just before.
    m_contentGuild->SetActive(entry.GuildName.has_value());
    if (entry.GuildName) {
        m_textGuildName->SetText(*entry.GuildName);
    }
}

void LeaderboardPlayerEntryLabelBase::Prepare(const Protocol::LeaderboardEntry& entry) {
    m_userID = entry.UserID;
    // Without an account or a profile no row counts as the player's own, and the default
    // background is used.
    const auto profile = Account::Instance ? Account::Instance->Profile() : nullptr;
    const bool own = profile && profile->UserID == entry.UserID;
    // Exactly one of the two backgrounds is on after these two calls.
    m_bgDefault->SetActive(!own);
    m_bgPlayer->SetActive(own);
    m_playerLabel->Prepare(entry);
}

void LeaderboardPlayerEntryLabelBase::OnClick() {
    ProfileView::Open(m_userID);
}

void LeaderboardPlayerEntryLabelSimple::Prepare(const Protocol::LeaderboardEntry& entry) {
    // Needed for the rank, the name and the ID that OnClick opens; the override adds only the
    // value.
    LeaderboardPlayerEntryLabelBase::Prepare(entry);
    m_textValue->SetArguments(RankingValues::Truncate(entry.Value));
}

void LeaderboardPlayerEntryCampaignLevel::Prepare(const Protocol::LeaderboardEntry& entry) {
    LeaderboardPlayerEntryLabelBase::Prepare(entry);
    const auto [level, progress] = RankingValues::LevelAndProgress(entry.Value);
    m_textValue->SetArguments(level);
    // The progress is a fraction, so the slider runs from 0 to 1 whatever the level. The range is
    // set before the value, in case the slider holds a value to the range it has.
    m_slider->SetRangeWithoutNotify(0, 1);
    m_slider->SetValueWithoutNotify(progress);
}

void LeaderboardPlayerEntryLabelXP::Prepare(const Protocol::LeaderboardEntry& entry) {
    LeaderboardPlayerEntryLabelBase::Prepare(entry);
    const int total = RankingValues::Truncate(entry.Value);
    const Ptr<const PlayerLevelRow> row = RankingValues::PlayerLevelOf(total);
    // The total may match no player level. The level and the slider are then hidden, and the
    // return below keeps row from being read.
    m_textLevel->Owner().SetActive(static_cast<bool>(row));
    m_slider->Owner().SetActive(static_cast<bool>(row));
    if (!row) {
        return;
    }
    m_slider->SetRangeWithoutNotify(0, static_cast<float>(row->ToNext));
    // Progress counts from the start of the level. With a LowerBound of 300, a ToNext of 200 and a
    // total of 350, the slider stands at 50 of 200 and the text shows 50.
    m_slider->SetValueWithoutNotify(static_cast<float>(total - row->LowerBound));
    m_textLevel->SetText(std::to_string(row->Level));
    m_textXP->SetText(std::to_string(total - row->LowerBound));
}

void LeaderboardGuildInfoLabel::Prepare(const Protocol::GuildLeaderboardEntry& entry) {
    m_rank->SetText(fmt::format("{}.", entry.Rank));
    m_textName->SetText(entry.Name.value_or(""));
    m_guildBanner->Prepare(entry.IconID, entry.IconColorID, entry.BackgroundColorID);
}

void LeaderboardGuildEntryLabelBase::Prepare(const Protocol::GuildLeaderboardEntry& entry) {
    m_guildID = entry.GuildID;
    // Guild is null for a player without one, and then no row is marked as the player's own.
    const auto guild = Guilds::Instance ? Guilds::Instance->Guild() : nullptr;
    const bool own = guild && guild->GuildID == entry.GuildID;
    m_bgDefault->SetActive(!own);
    m_bgSelf->SetActive(own);
    m_guildLabel->Prepare(entry);
}

void LeaderboardGuildEntryLabelBase::OnClick() {
    Zarn::View::Open<GuildInfoView>(m_guildID);
}

void LeaderboardGuildEntryLabelSimple::Prepare(const Protocol::GuildLeaderboardEntry& entry) {
    LeaderboardGuildEntryLabelBase::Prepare(entry);
    m_textValue->SetArguments(RankingValues::Truncate(entry.Value));
}

void LeaderboardGuildEntryLabelGiftLevel::Prepare(const Protocol::GuildLeaderboardEntry& entry) {
    LeaderboardGuildEntryLabelBase::Prepare(entry);
    const Ptr<const GuildMainGiftLevelRow> row = RankingValues::GiftLevelOf(entry.Value);
    // Without a level the texts would show their placeholders.
    m_textLevel->Owner().SetActive(static_cast<bool>(row));
    m_slider->Owner().SetActive(static_cast<bool>(row));
    if (!row) {
        return;
    }
    if (row->Reward && row->Reward->PersonalReward) {
        m_icon->SetSprite(row->Reward->PersonalReward->Icon);
    }
    m_textLevel->SetArguments(row->Level);
    // The value is the sum over all levels, so the level's start is taken off first. A value of
    // 1250 with a LowerBound of 1000 leaves 250 shards.
    const int shards = RankingValues::Truncate(entry.Value - static_cast<double>(row->LowerBound));
    m_textShards->SetArguments(shards);
    // A level without an upgrade requirement has nothing to fill, so the range becomes 0 to 0.
    m_slider->SetRangeWithoutNotify(0,
                                    static_cast<float>(row->UpgradeRequirement ? row->UpgradeRequirement->Count : 0));
    m_slider->SetValueWithoutNotify(static_cast<float>(shards));
}

void LeaderboardPlayerList::OnCreate() {
    m_scrollRecycler->SetItemSource(this);
}

void LeaderboardPlayerList::OnEnable() {
    // Listening starts before the request goes out, so that its answer finds a listener.
    Hear(*this, &LeaderboardPlayerList::OnLeaderboardHandler);
    // A request lost to a reconnection goes out again.
    Observe(InstanceSystem::OnInstanceJoined, &LeaderboardPlayerList::Request);
    Request();
}

void LeaderboardPlayerList::OnDisable() {
    StopHearing(*this);
}

void LeaderboardPlayerList::Request() {
    // Nothing here waits for the answer, and the ranking held stays on show until a new one
    // arrives through OnLeaderboardHandler.
    Tell(Protocol::GetLeaderboard{.Type = m_type, .Scope = m_scope});
}

void LeaderboardPlayerList::OnLeaderboardHandler(const Protocol::Leaderboard& leaderboard) {
    m_leaderboard = leaderboard;
    m_scrollRecycler->Rebuild(false);
}

bool LeaderboardPlayerList::TryPrepareScrollItem(ScrollRecycler& recycler, int index,
                                                 ScrollRecycler::PooledScrollItem& item) {
    // Until the first answer there are no rows. After it the valid indices run from 0 to the
    // number of entries less one.
    if (!m_leaderboard || index < 0 || index >= static_cast<int>(m_leaderboard->Entries.size())) {
        return false;
    }
    recycler.GetPooledItem(m_entryPrefab, index, item).Prepare(m_leaderboard->Entries[static_cast<size_t>(index)]);
    return true;
}

void LeaderboardGuildList::OnCreate() {
    m_scrollRecycler->SetItemSource(this);
}

void LeaderboardGuildList::OnEnable() {
    // As in the player list, the handler is in place before the request is sent.
    Hear(*this, &LeaderboardGuildList::OnGuildLeaderboardHandler);
    // A request lost to a reconnection goes out again.
    Observe(InstanceSystem::OnInstanceJoined, &LeaderboardGuildList::Request);
    Request();
}

void LeaderboardGuildList::OnDisable() {
    StopHearing(*this);
}

void LeaderboardGuildList::Request() {
    Tell(Protocol::GetGuildLeaderboard{.Type = m_type});
}

void LeaderboardGuildList::OnGuildLeaderboardHandler(const Protocol::GuildLeaderboard& leaderboard) {
    // Stored before the rebuild, which reads the entries back through TryPrepareScrollItem.
    m_leaderboard = leaderboard;
    m_scrollRecycler->Rebuild(false);
}

bool LeaderboardGuildList::TryPrepareScrollItem(ScrollRecycler& recycler, int index,
                                                ScrollRecycler::PooledScrollItem& item) {
    if (!m_leaderboard || index < 0 || index >= static_cast<int>(m_leaderboard->Entries.size())) {
        return false;
    }
    recycler.GetPooledItem(m_entryPrefab, index, item).Prepare(m_leaderboard->Entries[static_cast<size_t>(index)]);
    return true;
}

void ButtonLeaderboards::OnClick() {
    switch (m_type) {
    case Type::Default: Zarn::View::Open<LeaderboardsView>(); break;
    case Type::Guild: Zarn::View::Open<GuildLeaderboardsView>(); break;
    }
}

void RankRewardLabel::Prepare(const LeaderboardRankRewardRow& data) {
    // A row with an end covers a range: Rank 4 and RankEnd 10 give the text for 4 to 10. Without
    // an end it stands for the single rank.
    if (data.RankEnd) {
        m_textRank->SetTextAndArguments("MI_RANK_X_TO_Y", data.Rank, *data.RankEnd);
    } else {
        m_textRank->SetTextAndArguments("MI_RANK_X", data.Rank);
    }
    m_rewardParent->DestroyChildren();
    ItemLabelBase::CreateAll(data.Reward, *m_rewardParent, {.showName = false, .showSubtitle = false});
}

void RankRewardsView::Prepare(const Shared<Event>& e) {
    // Only the children with a RankRewardLabel are removed, so anything else laid out under the
    // same parent stays.
    for (Object* child : m_labelParent->Children()) {
        if (child->Find<RankRewardLabel>()) {
            child->Destroy();
        }
    }
    const auto leaderboard = e && e->Data ? e->Data->Leaderboard : nullptr;
    // Also guards the call to back() below, which is undefined on an empty list.
    if (!leaderboard || leaderboard->Rewards.empty()) {
        return;
    }
    for (const Ptr<const LeaderboardRankRewardRow> row : leaderboard->Rewards) {
        m_rankRewardLabelPrefab.Instantiate(*m_labelParent).Prepare(*row);
    }
    // The body text names the last rank that wins something, which relies on the rows being in
    // rank order. A last row of 51 to 100 gives 100, and one for rank 51 alone gives 51.
    const LeaderboardRankRewardRow& last = *leaderboard->Rewards.back();
    m_textBody->SetArguments(last.RankEnd.value_or(last.Rank));
}
