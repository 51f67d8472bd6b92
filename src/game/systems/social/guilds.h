#pragma once

#include "game/systems/social/guild.h"
#include "game/systems/system_base.h"

#include <tsl/ordered_set.h>

// The player's guild, and their own applications and invitations. The screens send the requests about membership
// themselves. A message about the guild is ignored while there is none, and so is an add of what is held already.
class Guilds : public SystemBase<Guilds> {
public:
    using Member = Protocol::Guilds::Member;
    using Gift = Protocol::Guilds::Gift;
    template <class Record, class... More>
    using RecordDelegate = Signal<const Shared<Record>&, More...>;

    static inline Signal<> OnJoined;
    // Its settings, size, rating or leader.
    static inline Signal<> OnGuildChanged;
    static inline Signal<Protocol::Guilds::Left::ReasonType> OnLeft;
    static inline RecordDelegate<Member> OnMemberAdded, OnMemberChanged, OnMemberRemoved;
    // With the previous role.
    static inline RecordDelegate<Member, Member::RoleType> OnMemberRoleChanged;

    // An event that is named for a table means that all of it was replaced.
    static inline Signal<> OnJoinRequests, OnJoinInvites;
    static inline RecordDelegate<Protocol::Guilds::JoinRequest> OnJoinRequestAdded, OnJoinRequestRemoved;
    static inline RecordDelegate<Protocol::Guilds::JoinInvite> OnJoinInviteAdded, OnJoinInviteRemoved;

    static inline Signal<> OnPlayerJoinRequests, OnPlayerJoinInvites;
    // With the guild's identifier, whether or not the set changed.
    static inline Signal<int64_t> OnPlayerJoinRequestAdded, OnPlayerJoinRequestRemoved;
    static inline Signal<int64_t> OnPlayerJoinInviteAdded, OnPlayerJoinInviteRemoved;

    static inline Signal<> OnDonationLimits, OnDonationRequests;
    static inline RecordDelegate<Protocol::Guilds::DonationRequest> OnDonationRequestAdded, OnDonationRequestSeen,
        OnDonationRequestRemoved;
    // With the donor's user ID and the previous count.
    static inline RecordDelegate<Protocol::Guilds::DonationRequest, int, int> OnDonationRequestChanged;

    static inline Signal<> OnHelpRequests;
    static inline RecordDelegate<Protocol::Guilds::HelpRequest> OnHelpRequestAdded, OnHelpRequestRemoved;
    // With the helper's user ID.
    static inline RecordDelegate<Protocol::Guilds::HelpRequest, int> OnHelpRequestChanged;

    static inline Signal<> OnGifts;
    static inline RecordDelegate<Gift> OnGiftAdded, OnGiftChanged, OnGiftRemoved;
    // What a claim of all gifts of a placement brought.
    static inline Signal<const Protocol::Guilds::ClaimGiftsResult&> OnClaimGiftsResult;

    static inline Signal<> OnInventory;
    static inline RecordDelegate<Protocol::Guilds::Item> OnInventoryAdded, OnInventoryChanged, OnInventoryRemoved;

    static Protocol::Guilds::GuildInfo ToGuildInfo(const ::Guild& guild);
    static Protocol::Guilds::GuildInfo ToGuildInfo(const Protocol::Guilds::Guild& guild);
    // Logs an error, and is absent, when the game data lacks the gift's type.
    static std::optional<Gift::Placement> PlacementOf(const Gift& gift);

    // Empty while the player is in none.
    Shared<::Guild> Guild() const { return m_guild; }
    // Absent outside a guild, and in one whose members lack the player.
    std::optional<Member::RoleType> Role() const;
    // The guilds that the player has applied to, and those that have invited the player.
    const tsl::ordered_set<int64_t>& JoinRequests() const { return m_joinRequests; }
    const tsl::ordered_set<int64_t>& JoinInvites() const { return m_joinInvites; }
    Shared<Protocol::Guilds::DonationLimits> DonationLimits() const { return m_donationLimits; }

    void SetDonationRequestsSeen();
    void ClaimGift(Shared<Gift> gift);
    void ClaimGifts(Gift::Placement placement);
    // Sends nothing.
    void RemoveGift(Shared<Gift> gift);

private:
    void AddListeners() override;
    void Clear() override;

    Shared<Member> OwnMember() const;
    void ChangeRole(const Shared<Member>& member, Member::RoleType role);

    template <class Message>
    void ListenInGuild(void (Guilds::*handler)(const Message&));

    void OnGuildHandler(const Protocol::Guilds::Guild& message);
    void OnJoinedHandler(const Protocol::Guilds::Joined& message);
    void OnSettingsChangedHandler(const Protocol::Guilds::SettingsChanged& message);
    void OnLeftHandler(const Protocol::Guilds::Left& message);
    void OnMemberJoinedHandler(const Protocol::Guilds::MemberJoined& message);
    void OnMemberLeftHandler(const Protocol::Guilds::MemberLeft& message);
    void OnMemberChangedHandler(const Protocol::Guilds::MemberChanged& message);
    void OnJoinRequestsHandler(const Protocol::Guilds::JoinRequests& message);
    void OnJoinRequestAddedHandler(const Protocol::Guilds::JoinRequestAdded& message);
    void OnJoinRequestRemovedHandler(const Protocol::Guilds::JoinRequestRemoved& message);
    void OnJoinInvitesHandler(const Protocol::Guilds::JoinInvites& message);
    void OnJoinInviteAddedHandler(const Protocol::Guilds::JoinInviteAdded& message);
    void OnJoinInviteRemovedHandler(const Protocol::Guilds::JoinInviteRemoved& message);
    void OnPlayerJoinRequestsHandler(const Protocol::Guilds::PlayerJoinRequests& message);
    void OnPlayerJoinRequestAddedHandler(const Protocol::Guilds::PlayerJoinRequestAdded& message);
    void OnPlayerJoinRequestRemovedHandler(const Protocol::Guilds::PlayerJoinRequestRemoved& message);
    void OnPlayerJoinInvitesHandler(const Protocol::Guilds::PlayerJoinInvites& message);
    void OnPlayerJoinInviteAddedHandler(const Protocol::Guilds::PlayerJoinInviteAdded& message);
    void OnPlayerJoinInviteRemovedHandler(const Protocol::Guilds::PlayerJoinInviteRemoved& message);

    void OnDonationLimitsHandler(const Protocol::Guilds::DonationLimits& message);
    void OnDonationRequestsHandler(const Protocol::Guilds::DonationRequests& message);
    void OnDonationRequestAddedHandler(const Protocol::Guilds::DonationRequestAdded& message);
    void OnDonationRequestChangedHandler(const Protocol::Guilds::DonationRequestChanged& message);
    void OnDonationRequestRemovedHandler(const Protocol::Guilds::DonationRequestRemoved& message);
    void OnHelpRequestsHandler(const Protocol::Guilds::HelpRequests& message);
    void OnHelpRequestAddedHandler(const Protocol::Guilds::HelpRequestAdded& message);
    void OnHelpRequestChangedHandler(const Protocol::Guilds::HelpRequestChanged& message);
    void OnHelpRequestRemovedHandler(const Protocol::Guilds::HelpRequestRemoved& message);
    void OnGiftsHandler(const Protocol::Guilds::Gifts& message);
    void OnGiftAddedHandler(const Protocol::Guilds::GiftAdded& message);
    void OnGiftChangedHandler(const Protocol::Guilds::GiftChanged& message);
    void OnGiftRemovedHandler(const Protocol::Guilds::GiftRemoved& message);
    void OnInventoryHandler(const Protocol::Guilds::Inventory& message);
    void OnInventoryAddedHandler(const Protocol::Guilds::InventoryAdded& message);
    void OnInventoryChangedHandler(const Protocol::Guilds::InventoryChanged& message);
    void OnInventoryRemovedHandler(const Protocol::Guilds::InventoryRemoved& message);

    Shared<::Guild> m_guild;
    tsl::ordered_set<int64_t> m_joinRequests;
    tsl::ordered_set<int64_t> m_joinInvites;
    Shared<Protocol::Guilds::DonationLimits> m_donationLimits;
};
