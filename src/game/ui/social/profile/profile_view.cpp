/*
 * Fetches one player's profile by user ID and fills the view from the answer: guild label, names,
 * decks, battle statistics and the invitation footer. Prepare hides the content and sends the
 * request, and OnPlayerProfile stores the accepted answer before the helpers that read it run. The
 * footer depends on the viewer's own guild and role as well as on the profile, so it is worked out
 * again whenever an invitation for this player is added or removed.
 */
#include "game/ui/social/profile/profile_view.h"

#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/view_manager.h"

namespace {

// An item that the game data lacks leaves its slot empty.
template <class Row>
void FillDeck(Object& parent, const Protocol::PlayerProfile& profile, const InventoryContextRow& deck,
              const Template<>& emptyCard) {
    parent.DestroyChildren();
    // The profile lists the items of all decks together, and the cast to Row picks out those of
    // this one. With a MaxSize of 8 and 6 matching items, two empty cards follow; without a
    // MaxSize there are none.
    int freeSlots = deck.MaxSize.value_or(0);
    for (const Protocol::ItemLevelPair& item : profile.Items) {
        if (const Ptr<const Row> row = GameData::Items.Find(item.TypeID).As<Row>()) {
            Card::Create(parent).Prepare(row, item.Level, std::nullopt);
            --freeSlots;
        }
    }
    for (; freeSlots > 0; --freeSlots) {
        emptyCard.Instantiate(parent);
    }
}

} // namespace

void ProfileView::Open(int userID) {
    Zarn::View::Open<ProfileView>(userID);
}

void ProfileView::Prepare(int userID) {
    // Hidden first, so that a previous player's details don't show while the new ones are on their
    // way.
    m_contentDefault->SetActive(false);
    m_footer->SetActive(false);
    // Must be set before the request, which reads it.
    m_userID = userID;
    RequestProfile();
}

void ProfileView::InviteToGuild() {
    // Either the response or a new invitation for this same player can answer the request;
    // Concerns filters out invitations to others.
    Ask(*this, Protocol::Guilds::SendJoinInvite{.UserID = m_userID})
        .Or(Guilds::OnJoinInviteAdded, &ProfileView::Concerns)
        .Until(&ProfileView::OnInviteResponse, &ProfileView::OnGuildError);
}

void ProfileView::CancelInvite() {
    Ask(*this, Protocol::Guilds::CancelJoinInvite{.UserID = m_userID})
        .Or(Guilds::OnJoinInviteRemoved, &ProfileView::Concerns)
        .Until(&ProfileView::OnGuildError);
}

void ProfileView::Pushed() {
    View::Pushed();
    m_scrollRect->SetNormalizedPosition(1, 1);
}

void ProfileView::OnEnable() {
    Observe(Guilds::OnJoinInviteAdded, &ProfileView::OnInviteChanged);
    Observe(Guilds::OnJoinInviteRemoved, &ProfileView::OnInviteChanged);
}

void ProfileView::RequestProfile() {
    // A join runs this method again, so the request is repeated for whichever user ID is current.
    Ask(*this, Protocol::GetPlayerProfile{m_userID})
        .ShowWhileOut(m_contentLoading)
        .AtJoin(&ProfileView::RequestProfile)
        .Until(&ProfileView::OnPlayerProfile);
}

bool ProfileView::OnPlayerProfile(const Protocol::PlayerProfile& profile) {
    // Turns down a profile of another player, such as a late answer to an earlier request, and one
    // that comes while another view is on top.
    if (profile.UserID != m_userID || !IsTopmost()) {
        return false;
    }
    // ShowStatistics and RefreshFooter read this copy, so it has to be stored before they are
    // called.
    m_profile = profile;
    m_contentDefault->SetActive(true);

    m_guildLabel->Owner().SetActive(profile.GuildInfo != nullptr);
    if (profile.GuildInfo) {
        // The label can't be clicked while a guild info view is already among the open views,
        // which keeps the two from stacking up in turn.
        m_guildLabel->Prepare(*profile.GuildInfo, !GetViewManager().Has<GuildInfoView>());
    }
    m_textUsername->SetText(profile.UserName.value_or(""));
    m_playerTag->Prepare(profile.PlayerTag);
    m_flag->Prepare(profile.CountryCode);
    m_trophyLabel->Prepare(profile.Rating);
    // Negative experience is treated as 0 for the level lookup.
    m_textXPLevel->SetText(std::to_string(Account::GetLevelFromXP(std::max(0.0f, profile.XP))->Level));

    using Context = InventoryContextRow;
    FillDeck<LevelBlockItemRow>(*m_defenseDeckParent, profile, *Context::LoadoutLevelBlock, m_emptyCard);
    FillDeck<ProjectileItemRow>(*m_attackDeckParent, profile, *Context::LoadoutProjectile, m_emptyCard);
    FillDeck<HeroItemRow>(*m_heroDeckParent, profile, *Context::LoadoutHero, m_emptyCard);
    FillDeck<GearItemRow>(*m_gearDeckParent, profile, *Context::LoadoutGear, m_emptyCard);
    ShowStatistics();
    RefreshFooter();
    return true;
}

void ProfileView::ShowStatistics() {
    const auto count = [this](Ptr<const StatisticsItemRow> row) -> int64_t {
        const auto found = std::ranges::find(m_profile.Statistics, row->ID, &Protocol::ItemCountPair::TypeID);
        // A statistic missing from the profile counts as 0.
        return found != m_profile.Statistics.end() ? found->Count : 0;
    };
    using Row = StatisticsItemRow;
    // The total is derived from its parts: 12 wins and 5 losses show 17 attacks.
    m_textAttackCount->SetArguments(count(Row::AttackWin) + count(Row::AttackLose));
    m_textAttackWins->SetArguments(count(Row::AttackWin));
    m_textAttackLosses->SetArguments(count(Row::AttackLose));
    m_textDefendCount->SetArguments(count(Row::DefenseWin) + count(Row::DefenseLose));
    m_textDefendWins->SetArguments(count(Row::DefenseWin));
    m_textDefendLosses->SetArguments(count(Row::DefenseLose));
}

void ProfileView::RefreshFooter() {
    const Shared<Guild> guild = Guilds::Instance->Guild();
    // The role is tested first because guild is dereferenced after it: a role of Elder or above
    // must imply that there is a guild. Members of the viewer's own guild get no footer.
    const bool mayInvite = Guilds::Instance->Role() >= Guilds::Member::RoleType::Elder &&
                           (!m_profile.GuildInfo || m_profile.GuildInfo->GuildID != guild->GuildID);
    m_footer->SetActive(mayInvite);
    if (mayInvite) {
        const bool invited = guild->JoinInvites.Contains(m_userID);
        m_buttonInviteToGuild->SetActive(!invited);
        m_contentInvited->SetActive(invited);
    }
}

void ProfileView::OnInviteChanged(const Shared<Protocol::Guilds::JoinInvite>& invite) {
    // While the content is hidden, m_profile may still be the previous player's, so the footer
    // waits for OnPlayerProfile.
    if (Concerns(invite) && m_contentDefault->IsActive()) {
        RefreshFooter();
    }
}

bool ProfileView::Concerns(const Shared<Protocol::Guilds::JoinInvite>& invite) const {
    return invite->UserID == m_userID;
}

// An accepted invitation is followed by its record, which refreshes the footer; a refused one by nothing.
void ProfileView::OnInviteResponse(const Protocol::Guilds::SendJoinInviteResponse&) {}
