#pragma once

#include "protocol/guild_info.h"
#include "protocol/items.h"
#include "zarn/protocol/message.h"

namespace Protocol::Guilds {

struct GuildError {
    enum class ReasonType {
        InvalidGuild,
        GuildFull,
        InviteOnly,
        YouAlreadyInGuild,
        PlayerAlreadyInGuild,
        InvalidSettings,
        NameValidationFailed,
        DescriptionValidationFailed,
        RatingRequirement,
        DailyDonationLimit,
        DonationLimit,
        InsufficientItems,
        MaxRoles,
        CanNotRequestDonations
    };
    BOOST_DESCRIBE_NESTED_ENUM(ReasonType, InvalidGuild, GuildFull, InviteOnly, YouAlreadyInGuild, PlayerAlreadyInGuild,
                               InvalidSettings, NameValidationFailed, DescriptionValidationFailed, RatingRequirement,
                               DailyDonationLimit, DonationLimit, InsufficientItems, MaxRoles, CanNotRequestDonations)

    static const Zarn::MessageSchema Schema;
    ReasonType Reason{};
    std::optional<int64_t> Value;
};

// Role and OnlineStatus have no value 0: a member sent without them has neither.
struct Member {
    enum class OnlineStatusType { Offline = 1, Online = 2, Playing = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(OnlineStatusType, Offline, Online, Playing)

    enum class RoleType { Member = 1, Veteran = 2, Elder = 3, Leader = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(RoleType, Member, Veteran, Elder, Leader)

    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> Name;
    RoleType Role{};
    std::optional<std::string> CountryCode;
    float Rating = 0;
    DateTime LastSeen;
    OnlineStatusType OnlineStatus{};
};

struct Guild {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
    Shared<Guilds::Settings> Settings;
    std::vector<Member> Members;
};

struct CreateGuild {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Settings> Settings;
};

struct SearchSuggestedGuilds {
    static const Zarn::MessageSchema Schema;
};

struct SearchGuilds {
    static const Zarn::MessageSchema Schema;
    std::optional<std::string> Filter;
    int32_t MinimumMemberCount = 0;
    bool ShowFullGuilds = false;
    bool ShowOnlyForMe = false;
};

struct SearchResults {
    static const Zarn::MessageSchema Schema;
    std::vector<GuildInfo> Guilds;
    std::optional<bool> SuggestedGuilds;
};

struct Join {
    static const Zarn::MessageSchema Schema;
    std::optional<int64_t> GuildID;
    std::optional<std::string> GuildTag;
    std::optional<std::string> InviteToken;
};

struct Joined {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Guild> Guild;
};

struct RemoveMember {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct Left {
    enum class ReasonType { Leave, Remove, Dismantle };
    BOOST_DESCRIBE_NESTED_ENUM(ReasonType, Leave, Remove, Dismantle)

    static const Zarn::MessageSchema Schema;
    ReasonType Reason{};
};

struct MemberJoined {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Member> Member;
};

struct MemberLeft {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct GetGuild {
    static const Zarn::MessageSchema Schema;
    std::optional<int64_t> GuildID;
    std::optional<std::string> GuildTag;
};

struct GetGuildResult {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Guild> Guild;
};

struct UpdateSettings {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Settings> Settings;
};

struct SettingsChanged {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Settings> Settings;
};

struct SetMemberRole {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    Member::RoleType Role{};
};

// Carries only the fields that changed.
struct MemberChanged {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    std::optional<std::string> Name;
    std::optional<Member::RoleType> Role;
    std::optional<std::string> CountryCode;
    std::optional<float> Rating;
    std::optional<DateTime> LastSeen;
    std::optional<Member::OnlineStatusType> OnlineStatus;
};

struct JoinRequest {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    DateTime Timestamp;
    std::optional<std::string> UserName;
    std::optional<std::string> CountryCode;
    float Rating = 0;
};

// The players who applied to the own guild.
struct JoinRequests {
    static const Zarn::MessageSchema Schema;
    std::vector<JoinRequest> Requests;
};

struct JoinRequestAdded {
    static const Zarn::MessageSchema Schema;
    Shared<JoinRequest> Request;
};

struct JoinRequestRemoved {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct AcceptJoinRequest {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct DeclineJoinRequest {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct CancelJoinRequest {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

struct JoinInvite {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    DateTime Timestamp;
    std::optional<std::string> UserName;
    std::optional<std::string> CountryCode;
    float Rating = 0;
};

// The players whom the own guild invited.
struct JoinInvites {
    static const Zarn::MessageSchema Schema;
    std::vector<JoinInvite> Invites;
};

struct JoinInviteAdded {
    static const Zarn::MessageSchema Schema;
    Shared<JoinInvite> Invite;
};

struct JoinInviteRemoved {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

struct SendJoinInvite {
    static const Zarn::MessageSchema Schema;
    std::optional<int32_t> UserID;
    std::optional<std::string> UserTag;
};

struct SendJoinInviteResponse {
    enum class ResultCode { Ok, InvalidPlayer, AlreadyInvited, AlreadyInYourGuild };
    BOOST_DESCRIBE_NESTED_ENUM(ResultCode, Ok, InvalidPlayer, AlreadyInvited, AlreadyInYourGuild)

    static const Zarn::MessageSchema Schema;
    ResultCode Result{};
};

struct DeclineJoinInvite {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

struct CancelJoinInvite {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
};

// The guilds to which the player applied.
struct PlayerJoinRequests {
    static const Zarn::MessageSchema Schema;
    std::vector<int64_t> GuildIDs;
};

struct PlayerJoinRequestAdded {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

struct PlayerJoinRequestRemoved {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

// The guilds that invited the player.
struct PlayerJoinInvites {
    static const Zarn::MessageSchema Schema;
    std::vector<int64_t> GuildIDs;
};

struct PlayerJoinInviteAdded {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

struct PlayerJoinInviteRemoved {
    static const Zarn::MessageSchema Schema;
    int64_t GuildID = 0;
};

struct CreateInviteLink {
    static const Zarn::MessageSchema Schema;
};

struct InviteLinkCreated {
    static const Zarn::MessageSchema Schema;
    std::optional<std::string> URL;
};

struct DonationRequest {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
    DateTime Timestamp;
    int32_t UserID = 0;
    int32_t ItemTypeID = 0;
    int32_t Count = 0;
    int32_t MaxCount = 0;
    int32_t MyCount = 0;
    bool Seen = false;
};

struct DonationRequests {
    static const Zarn::MessageSchema Schema;
    std::vector<DonationRequest> Requests;
};

struct DonationRequestAdded {
    static const Zarn::MessageSchema Schema;
    Shared<DonationRequest> Request;
};

struct DonationRequestChanged {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
    int32_t SourceUserID = 0;
    int32_t Count = 0;
};

struct DonationRequestRemoved {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
};

struct RequestDonations {
    static const Zarn::MessageSchema Schema;
    int32_t ItemTypeID = 0;
    int32_t Count = 0;
};

struct Donate {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
    int32_t Count = 0;
};

struct SetDonationRequestsSeen {
    static const Zarn::MessageSchema Schema;
};

struct DonationLimits {
    static const Zarn::MessageSchema Schema;
    DateTime RequestTimestamp;
    TimeSpan RequestInterval;
    DateTime Date;
    int32_t DailyDonations = 0;
};

struct HelpRequest {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
    DateTime Timestamp;
    int32_t UserID = 0;
    int32_t Count = 0;
    int32_t MaxCount = 0;
    int32_t ItemTypeID = 0;
    bool Helped = false;
};

struct HelpRequests {
    static const Zarn::MessageSchema Schema;
    std::vector<HelpRequest> Requests;
};

struct HelpRequestAdded {
    static const Zarn::MessageSchema Schema;
    Shared<HelpRequest> Request;
};

struct HelpRequestChanged {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
    int32_t SourceUserID = 0;
    int32_t Count = 0;
};

struct HelpRequestRemoved {
    static const Zarn::MessageSchema Schema;
    int64_t RequestID = 0;
};

struct RequestHelp {
    static const Zarn::MessageSchema Schema;
    int64_t ItemID = 0;
};

struct Help {
    static const Zarn::MessageSchema Schema;
};

struct Gift {
    enum class Placement { Main, Free, Premium };
    BOOST_DESCRIBE_NESTED_ENUM(Placement, Main, Free, Premium)

    static const Zarn::MessageSchema Schema;
    int64_t GiftID = 0;
    DateTime ExpiresAt;
    std::optional<int32_t> SourceUserID;
    std::optional<int32_t> SourceOfferID;
    int32_t GiftTypeID = 0;
    std::optional<int32_t> ItemTypeID;
    std::optional<int32_t> ItemCount;
    bool Claimed = false;
};

struct Gifts {
    static const Zarn::MessageSchema Schema;
    std::vector<Gift> All;
};

struct GiftAdded {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Gift> Gift;
};

struct GiftRemoved {
    static const Zarn::MessageSchema Schema;
    int64_t GiftID = 0;
};

struct GiftChanged {
    static const Zarn::MessageSchema Schema;
    int64_t GiftID = 0;
    int32_t ItemTypeID = 0;
    int32_t ItemCount = 0;
};

struct ClaimGift {
    static const Zarn::MessageSchema Schema;
    int64_t GiftID = 0;
};

struct ClaimGifts {
    static const Zarn::MessageSchema Schema;
    Gift::Placement Placement{};
};

struct ClaimGiftsResult {
    static const Zarn::MessageSchema Schema;
    std::vector<ItemCountPair> Items;
};

struct Item {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
    int32_t Count = 0;
    std::optional<int32_t> Level;
};

struct Inventory {
    static const Zarn::MessageSchema Schema;
    std::vector<Item> Items;
};

struct InventoryAdded {
    static const Zarn::MessageSchema Schema;
    Shared<Guilds::Item> Item;
};

struct InventoryRemoved {
    static const Zarn::MessageSchema Schema;
    int32_t ItemTypeID = 0;
};

// Carries only the fields that changed.
struct InventoryChanged {
    static const Zarn::MessageSchema Schema;
    int32_t ItemTypeID = 0;
    std::optional<int32_t> Count;
    std::optional<int32_t> Level;
};

struct GetContributions {
    static const Zarn::MessageSchema Schema;
};

struct MemberContribution {
    static const Zarn::MessageSchema Schema;
    int32_t UserID = 0;
    int32_t Donations = 0;
    int32_t Helps = 0;
    int32_t Keys = 0;
    int32_t Shards = 0;
};

struct Contributions {
    static const Zarn::MessageSchema Schema;
    DateTime Since;
    DateTime ResetsAt;
    std::vector<MemberContribution> Members;
};

struct DebugAddInventory {
    static const Zarn::MessageSchema Schema;
    int32_t ItemTypeID = 0;
    int32_t Count = 0;
};

} // namespace Protocol::Guilds
