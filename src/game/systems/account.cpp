/*
 * Holds the account record received from the server and derives two values from it and from other
 * systems: the player level from the Xp count in the inventory, and the arena from the rating and
 * the Trainer campaign. Handlers change the source, recompute what depends on it and only then
 * raise a signal, so that listeners read current values. LoadComplete derives both values for the
 * first time, and Clear drops them together with the record.
 */
#include "game/systems/account.h"

#include "base/math.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "game/systems/battles/campaigns.h"
#include "game/systems/items/inventory.h"

namespace {

// Turns the null that ForRating gives when no arena fits into an exception, so UpdateArena does
// not store an empty arena for a rating.
Ptr<const ArenaRow> GetArenaFromRating(float rating) {
    if (const Ptr<const ArenaRow> arena = ArenaRow::ForRating(rating)) {
        return arena;
    }
    throw std::out_of_range(fmt::format("There is no arena for the rating {}", rating));
}

} // namespace

Ptr<const PlayerLevelRow> Account::GetLevelFromXP(float xp) {
    // Goes from the last level down and takes the first whose bound is reached, which relies on
    // the table being sorted by rising LowerBound. With bounds 0, 100 and 250, an amount of 120
    // fails 250 and stops at 100.
    for (const Ptr<const PlayerLevelRow> level : GameData::PlayerLevels | std::views::reverse) {
        if (static_cast<float>(level->LowerBound) <= xp) {
            return level;
        }
    }
    throw std::out_of_range(fmt::format("There is no player level for {} experience", xp));
}

// The result shares the stored record, so writing through it, as SetUserName does, changes the
// account itself.
Shared<Protocol::PlayerProfile> Account::Profile() const {
    return m_account ? m_account->Profile : nullptr;
}

Shared<Zarn::Protocol::AccountCredentials> Account::Credentials() const {
    return m_account ? m_account->Credentials : nullptr;
}

bool Account::IsPlayer(int userID) const {
    return Profile() && Profile()->UserID == userID;
}

int Account::UnclaimedLevelRewardCount() const {
    // LastClaimedLevelReward reads m_account without a check, so this test has to come first.
    if (!m_account || !m_currentPlayerLevel) {
        return 0;
    }
    // The difference is taken in 64 bits so that it cannot overflow. Level 7 with 5 claimed gives
    // 2; a claimed level above the current one gives 0.
    return std::max(0, Math::Saturate(int64_t{m_currentPlayerLevel->Level} - LastClaimedLevelReward()));
}

bool Account::IsPlayerLevelRequirementMet(Ptr<const PlayerLevelRow> data) const {
    // While the current level is unknown, every requirement that is set counts as unmet.
    return !data || (m_currentPlayerLevel && m_currentPlayerLevel->Level >= data->Level);
}

void Account::SetUserName(std::string username) {
    if (const auto profile = Profile()) {
        profile->UserName = std::move(username);
        OnNameChange.Raise();
    }
}

void Account::ClaimPlayerLevelReward() {
    if (UnclaimedLevelRewardCount() == 0) {
        return;
    }
    // Counted locally at once, without waiting for a reply, so the listeners of OnXPChange already
    // see one reward fewer.
    ++m_account->LastClaimedLevelReward;
    Zarn::Connection::Send<Protocol::ClaimPlayerLevelReward>();
    OnXPChange.Raise();
}

void Account::AddListeners() {
    Listen(&Account::OnAccountHandler);
    Listen(&Account::OnRatingChangeHandler);
    Listen(&Account::OnLinkCredentialResponseHandler);
    Inventory::OnAnyChange.Subscribe(this, &Account::OnItemChange);
    Campaigns::OnUpdate.Subscribe(this, &Account::OnCampaignUpdate);
}

void Account::RemoveListeners() {
    Inventory::OnAnyChange.Unsubscribe(this);
    Campaigns::OnUpdate.Unsubscribe(this);
}

void Account::Clear() {
    m_account = nullptr;
    m_currentArena = nullptr;
    m_currentPlayerLevel = nullptr;
}

void Account::LoadComplete() {
    // Both values are derived before the first signal, since a listener to any of them may ask for
    // the level or the arena.
    UpdateLevel();
    UpdateArena();
    OnNameChange.Raise();
    OnRatingChange.Raise();
    OnXPChange.Raise();
    OnPlayerLevelChanged.Raise();
}

void Account::OnAccountHandler(const Protocol::Account& message) {
    // Stores a copy that later handlers can modify. Level and arena are not derived here but in
    // LoadComplete.
    m_account = MakeShared<Protocol::Account>(message);
    m_permissions = message.Permissions.value_or(Protocol::Permissions{});
}

void Account::OnRatingChangeHandler(const Protocol::RatingChange& message) {
    if (const auto profile = Profile()) {
        profile->Rating = message.Rating;
        UpdateArena();
        OnRatingChange.Raise();
    }
}

void Account::OnLinkCredentialResponseHandler(const Zarn::Protocol::LinkCredentialResponse& message) {
    if (m_account && message.Result == Zarn::Protocol::LinkCredentialResponse::LinkResult::Success) {
        m_account->Credentials = message.Credentials;
    }
}

void Account::OnItemChange(const Shared<InventoryItem>& item) {
    if (item->TypeID != CurrencyItemRow::Xp->ID) {
        return;
    }
    // Levels are compared by row, so OnPlayerLevelChanged is raised only when a bound is crossed,
    // while OnXPChange follows every change of the Xp stack.
    const Ptr<const PlayerLevelRow> previous = m_currentPlayerLevel;
    UpdateLevel();
    OnXPChange.Raise();
    if (m_currentPlayerLevel != previous) {
        OnPlayerLevelChanged.Raise();
    }
}

void Account::OnCampaignUpdate(const Shared<Campaign>& campaign) {
    // Completing the Trainer campaign can change the arena while the rating stays the same, see
    // UpdateArena.
    if (campaign->TypeID == CampaignRow::Trainer->ID && Profile()) {
        UpdateArena();
        OnRatingChange.Raise();
    }
}

void Account::UpdateLevel() {
    m_currentPlayerLevel = GetLevelFromXP(static_cast<float>(Inventory::Instance->Count(CurrencyItemRow::Xp)));
}

void Account::UpdateArena() {
    if (const auto profile = Profile()) {
        // A rating of 0 leads to the trainer arena only until the Trainer campaign is completed;
        // after that 0 is looked up like any other rating. A rating above 0 skips the campaign
        // test.
        const bool ranked = profile->Rating > 0 || Campaigns::Instance->IsCompleted(CampaignRow::Trainer);
        m_currentArena = ranked ? GetArenaFromRating(profile->Rating) : ArenaRow::Trainer();
    }
}
