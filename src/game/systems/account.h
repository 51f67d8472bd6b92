#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/system_base.h"
#include "protocol/account.h"

struct Campaign;
struct InventoryItem;

// The player's own record, and the level and arena that follow from it. All of it is empty until a join has ended.
class Account : public SystemBase<Account> {
public:
    static inline Signal<> OnNameChange;
    // Also raised when the arena may have changed.
    static inline Signal<> OnRatingChange;
    // Also raised when a level reward is claimed.
    static inline Signal<> OnXPChange;
    static inline Signal<> OnPlayerLevelChanged;

    // Throws for an amount below the first level.
    static Ptr<const PlayerLevelRow> GetLevelFromXP(float xp);

    Shared<Protocol::Account> PlayerAccount() const { return m_account; }
    Shared<Protocol::PlayerProfile> Profile() const;
    Shared<Zarn::Protocol::AccountCredentials> Credentials() const;
    Ptr<const PlayerLevelRow> CurrentLevel() const { return m_currentPlayerLevel; }
    Ptr<const ArenaRow> CurrentArena() const { return m_currentArena; }
    Protocol::Permissions Permissions() const { return m_permissions; }
    void SetPermissions(Protocol::Permissions permissions) { m_permissions = permissions; }

    // False of everyone while no account is held.
    bool IsPlayer(int userID) const;
    int LastClaimedLevelReward() const { return m_account->LastClaimedLevelReward; }
    int UnclaimedLevelRewardCount() const;
    // An empty requirement is always met.
    bool IsPlayerLevelRequirementMet(Ptr<const PlayerLevelRow> data) const;

    // Records a name that the server has accepted. Sends nothing.
    void SetUserName(std::string username);
    // Claims one level.
    void ClaimPlayerLevelReward();

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void Clear() override;
    void LoadComplete() override;

    void OnAccountHandler(const Protocol::Account& message);
    void OnRatingChangeHandler(const Protocol::RatingChange& message);
    void OnLinkCredentialResponseHandler(const Zarn::Protocol::LinkCredentialResponse& message);
    void OnItemChange(const Shared<InventoryItem>& item);
    void OnCampaignUpdate(const Shared<Campaign>& campaign);

    void UpdateLevel();
    void UpdateArena();

    Shared<Protocol::Account> m_account;
    Ptr<const PlayerLevelRow> m_currentPlayerLevel;
    Ptr<const ArenaRow> m_currentArena;
    Protocol::Permissions m_permissions{};
};
