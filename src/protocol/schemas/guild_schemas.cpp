/*
 * Builds the constant tables for guild messages, from creating and finding a guild to membership,
 * donations, help, gifts and inventory. Many topics follow one pattern: a message with the full
 * list, then messages that add, change or remove one entry by its id. Join requests and invites
 * exist in two views, the guild's, keyed by UserID, and the player's, keyed by GuildID. Types with
 * an opcode come first in number order, and the NoOpcode types that serve as their parts come
 * last. The numbers 0 to 65 are taken without a gap, so the next ordinary message is 66.
 */
#include "protocol/guild_info.h"
#include "protocol/guilds.h"
#include "protocol/opcode.h"
#include "zarn/protocol/codec/field_table.h"

namespace Protocol::Guilds {

using namespace Zarn::FieldTable;
using Zarn::MessageSchema;
using Zarn::OpcodeAttribute;

// Guilds is 17, or 0x11, so this is opcode 0x1100. The namespace is also called Guilds, but Opcode
// is a scoped enum, so Opcode::Guilds still means the module.
constinit const MessageSchema GuildError::Schema{
    ClassOf<GuildError>("Protocol.Guilds.GuildError"),
    OpcodeAttribute(Opcode::Guilds, 0),
    {
        Field<&GuildError::Reason>(1, "Reason"),
        Field<&GuildError::Value>(2, "Value"),
    },
};

// Carries the Members themselves, while GuildInfo has only a member count and the leader's name.
constinit const MessageSchema Guild::Schema{
    ClassOf<Guild>("Protocol.Guilds.Guild"),
    OpcodeAttribute(Opcode::Guilds, 1),
    {
        Field<&Guild::GuildID>(1, "GuildID"),
        Field<&Guild::Settings>(2, "Settings"),
        Field<&Guild::Members>(3, "Members"),
    },
};

// There is no GuildID, so the sender does not choose the id of the new guild.
constinit const MessageSchema CreateGuild::Schema{
    ClassOf<CreateGuild>("Protocol.Guilds.CreateGuild"),
    OpcodeAttribute(Opcode::Guilds, 2),
    {Field<&CreateGuild::Settings>(1, "Settings")},
};

// Has no fields, because suggestions take no filter. SearchGuilds is the form with search terms.
constinit const MessageSchema SearchSuggestedGuilds::Schema{
    ClassOf<SearchSuggestedGuilds>("Protocol.Guilds.SearchSuggestedGuilds"), OpcodeAttribute(Opcode::Guilds, 3), {}};

constinit const MessageSchema SearchGuilds::Schema{
    ClassOf<SearchGuilds>("Protocol.Guilds.SearchGuilds"),
    OpcodeAttribute(Opcode::Guilds, 4),
    {
        Field<&SearchGuilds::Filter>(1, "Filter"),
        Field<&SearchGuilds::MinimumMemberCount>(2, "MinimumMemberCount"),
        Field<&SearchGuilds::ShowFullGuilds>(3, "ShowFullGuilds"),
        Field<&SearchGuilds::ShowOnlyForMe>(4, "ShowOnlyForMe"),
    },
};

// Two lists share one message, so ordinary matches and suggestions stay apart without a second
// opcode.
constinit const MessageSchema SearchResults::Schema{
    ClassOf<SearchResults>("Protocol.Guilds.SearchResults"),
    OpcodeAttribute(Opcode::Guilds, 5),
    {
        Field<&SearchResults::Guilds>(1, "Guilds"),
        Field<&SearchResults::SuggestedGuilds>(2, "SuggestedGuilds"),
    },
};

// GuildID and GuildTag are two ways to name the guild, as in GetGuild. InviteToken is entered with
// Secret, not Field, which sets it apart from ordinary values; keep that if the entry is ever
// moved or renumbered. It still takes its place in the common numbering, as 3.
constinit const MessageSchema Join::Schema{
    ClassOf<Join>("Protocol.Guilds.Join"),
    OpcodeAttribute(Opcode::Guilds, 6),
    {
        Field<&Join::GuildID>(1, "GuildID"),
        Field<&Join::GuildTag>(2, "GuildTag"),
        Secret<&Join::InviteToken>(3, "InviteToken"),
    },
};

// Inside this initialiser names are looked up in Joined first, where Guild is the data member and
// not the struct. The full form &Joined::Guild is needed anyway, since C++ makes a pointer to
// member from the qualified name alone.
constinit const MessageSchema Joined::Schema{
    ClassOf<Joined>("Protocol.Guilds.Joined"),
    OpcodeAttribute(Opcode::Guilds, 7),
    {Field<&Joined::Guild>(1, "Guild")},
};

// A request about a given user. The outcome has two forms: Left for the player who is out, which
// needs no UserID, and MemberLeft for the others.
constinit const MessageSchema RemoveMember::Schema{
    ClassOf<RemoveMember>("Protocol.Guilds.RemoveMember"),
    OpcodeAttribute(Opcode::Guilds, 8),
    {Field<&RemoveMember::UserID>(1, "UserID")},
};

// Names no user or guild: it is about the receiver, and Reason tells why the membership ended.
constinit const MessageSchema Left::Schema{
    ClassOf<Left>("Protocol.Guilds.Left"),
    OpcodeAttribute(Opcode::Guilds, 9),
    {Field<&Left::Reason>(1, "Reason")},
};

// Brings the whole Member, since the receivers have no row for this user yet; MemberLeft needs
// just the UserID.
constinit const MessageSchema MemberJoined::Schema{
    ClassOf<MemberJoined>("Protocol.Guilds.MemberJoined"),
    OpcodeAttribute(Opcode::Guilds, 10),
    {Field<&MemberJoined::Member>(1, "Member")},
};

constinit const MessageSchema MemberLeft::Schema{
    ClassOf<MemberLeft>("Protocol.Guilds.MemberLeft"),
    OpcodeAttribute(Opcode::Guilds, 11),
    {Field<&MemberLeft::UserID>(1, "UserID")},
};

constinit const MessageSchema GetGuild::Schema{
    ClassOf<GetGuild>("Protocol.Guilds.GetGuild"),
    OpcodeAttribute(Opcode::Guilds, 12),
    {
        Field<&GetGuild::GuildID>(1, "GuildID"),
        Field<&GetGuild::GuildTag>(2, "GuildTag"),
    },
};

// Has the same layout as Joined but another opcode, 0x110D against 0x1107. Looking up a guild must
// not be taken for having joined it.
constinit const MessageSchema GetGuildResult::Schema{
    ClassOf<GetGuildResult>("Protocol.Guilds.GetGuildResult"),
    OpcodeAttribute(Opcode::Guilds, 13),
    {Field<&GetGuildResult::Guild>(1, "Guild")},
};

// Settings travels as one value under one number, and the table has no entries for single
// settings. SettingsChanged has the same layout, with number 15 in place of 14.
constinit const MessageSchema UpdateSettings::Schema{
    ClassOf<UpdateSettings>("Protocol.Guilds.UpdateSettings"),
    OpcodeAttribute(Opcode::Guilds, 14),
    {Field<&UpdateSettings::Settings>(1, "Settings")},
};

constinit const MessageSchema SettingsChanged::Schema{
    ClassOf<SettingsChanged>("Protocol.Guilds.SettingsChanged"),
    OpcodeAttribute(Opcode::Guilds, 15),
    {Field<&SettingsChanged::Settings>(1, "Settings")},
};

constinit const MessageSchema SetMemberRole::Schema{
    ClassOf<SetMemberRole>("Protocol.Guilds.SetMemberRole"),
    OpcodeAttribute(Opcode::Guilds, 16),
    {
        Field<&SetMemberRole::UserID>(1, "UserID"),
        Field<&SetMemberRole::Role>(2, "Role"),
    },
};

// Repeats the table of Member entry for entry, with the same numbers 1 to 7. A field added to
// Member needs an entry here too if changes to it are to be reported.
constinit const MessageSchema MemberChanged::Schema{
    ClassOf<MemberChanged>("Protocol.Guilds.MemberChanged"),
    OpcodeAttribute(Opcode::Guilds, 17),
    {
        Field<&MemberChanged::UserID>(1, "UserID"),
        Field<&MemberChanged::Name>(2, "Name"),
        Field<&MemberChanged::Role>(3, "Role"),
        Field<&MemberChanged::CountryCode>(4, "CountryCode"),
        Field<&MemberChanged::Rating>(5, "Rating"),
        Field<&MemberChanged::LastSeen>(6, "LastSeen"),
        Field<&MemberChanged::OnlineStatus>(7, "OnlineStatus"),
    },
};

// The guild's view of players who want to join. JoinRequestAdded brings one full entry, and
// JoinRequestRemoved finds it again by UserID.
constinit const MessageSchema JoinRequests::Schema{
    ClassOf<JoinRequests>("Protocol.Guilds.JoinRequests"),
    OpcodeAttribute(Opcode::Guilds, 18),
    {Field<&JoinRequests::Requests>(1, "Requests")},
};

constinit const MessageSchema JoinRequestAdded::Schema{
    ClassOf<JoinRequestAdded>("Protocol.Guilds.JoinRequestAdded"),
    OpcodeAttribute(Opcode::Guilds, 19),
    {Field<&JoinRequestAdded::Request>(1, "Request")},
};

constinit const MessageSchema JoinRequestRemoved::Schema{
    ClassOf<JoinRequestRemoved>("Protocol.Guilds.JoinRequestRemoved"),
    OpcodeAttribute(Opcode::Guilds, 20),
    {Field<&JoinRequestRemoved::UserID>(1, "UserID")},
};

// Sent from the guild's side, so the UserID picks the request, as it does in DeclineJoinRequest.
constinit const MessageSchema AcceptJoinRequest::Schema{
    ClassOf<AcceptJoinRequest>("Protocol.Guilds.AcceptJoinRequest"),
    OpcodeAttribute(Opcode::Guilds, 21),
    {Field<&AcceptJoinRequest::UserID>(1, "UserID")},
};

constinit const MessageSchema DeclineJoinRequest::Schema{
    ClassOf<DeclineJoinRequest>("Protocol.Guilds.DeclineJoinRequest"),
    OpcodeAttribute(Opcode::Guilds, 22),
    {Field<&DeclineJoinRequest::UserID>(1, "UserID")},
};

// The player's side of a join request: the sender is the one who asked, so the GuildID tells which
// request to withdraw.
constinit const MessageSchema CancelJoinRequest::Schema{
    ClassOf<CancelJoinRequest>("Protocol.Guilds.CancelJoinRequest"),
    OpcodeAttribute(Opcode::Guilds, 23),
    {Field<&CancelJoinRequest::GuildID>(1, "GuildID")},
};

constinit const MessageSchema JoinInvites::Schema{
    ClassOf<JoinInvites>("Protocol.Guilds.JoinInvites"),
    OpcodeAttribute(Opcode::Guilds, 24),
    {Field<&JoinInvites::Invites>(1, "Invites")},
};

constinit const MessageSchema JoinInviteAdded::Schema{
    ClassOf<JoinInviteAdded>("Protocol.Guilds.JoinInviteAdded"),
    OpcodeAttribute(Opcode::Guilds, 25),
    {Field<&JoinInviteAdded::Invite>(1, "Invite")},
};

// Keyed by UserID because the guild is already known on this side. PlayerJoinInviteRemoved reports
// the same kind of event to the player and is keyed by GuildID.
constinit const MessageSchema JoinInviteRemoved::Schema{
    ClassOf<JoinInviteRemoved>("Protocol.Guilds.JoinInviteRemoved"),
    OpcodeAttribute(Opcode::Guilds, 26),
    {Field<&JoinInviteRemoved::UserID>(1, "UserID")},
};

// The player can be named by UserID or by UserTag, much as Join takes a GuildID or a GuildTag.
constinit const MessageSchema SendJoinInvite::Schema{
    ClassOf<SendJoinInvite>("Protocol.Guilds.SendJoinInvite"),
    OpcodeAttribute(Opcode::Guilds, 27),
    {
        Field<&SendJoinInvite::UserID>(1, "UserID"),
        Field<&SendJoinInvite::UserTag>(2, "UserTag"),
    },
};

// Holds just a Result and no user, so it does not itself say which invite it answers.
constinit const MessageSchema SendJoinInviteResponse::Schema{
    ClassOf<SendJoinInviteResponse>("Protocol.Guilds.SendJoinInviteResponse"),
    OpcodeAttribute(Opcode::Guilds, 28),
    {Field<&SendJoinInviteResponse::Result>(1, "Result")},
};

// Sent by the invited player, so it names the guild. CancelJoinInvite comes from the guild and
// names the user; swapping the two keys would point at the wrong kind of id.
constinit const MessageSchema DeclineJoinInvite::Schema{
    ClassOf<DeclineJoinInvite>("Protocol.Guilds.DeclineJoinInvite"),
    OpcodeAttribute(Opcode::Guilds, 29),
    {Field<&DeclineJoinInvite::GuildID>(1, "GuildID")},
};

constinit const MessageSchema CancelJoinInvite::Schema{
    ClassOf<CancelJoinInvite>("Protocol.Guilds.CancelJoinInvite"),
    OpcodeAttribute(Opcode::Guilds, 30),
    {Field<&CancelJoinInvite::UserID>(1, "UserID")},
};

// The player's own open requests, given as bare guild ids, whereas JoinRequests gives the guild
// full rows with name and rating.
constinit const MessageSchema PlayerJoinRequests::Schema{
    ClassOf<PlayerJoinRequests>("Protocol.Guilds.PlayerJoinRequests"),
    OpcodeAttribute(Opcode::Guilds, 31),
    {Field<&PlayerJoinRequests::GuildIDs>(1, "GuildIDs")},
};

constinit const MessageSchema PlayerJoinRequestAdded::Schema{
    ClassOf<PlayerJoinRequestAdded>("Protocol.Guilds.PlayerJoinRequestAdded"),
    OpcodeAttribute(Opcode::Guilds, 32),
    {Field<&PlayerJoinRequestAdded::GuildID>(1, "GuildID")},
};

constinit const MessageSchema PlayerJoinRequestRemoved::Schema{
    ClassOf<PlayerJoinRequestRemoved>("Protocol.Guilds.PlayerJoinRequestRemoved"),
    OpcodeAttribute(Opcode::Guilds, 33),
    {Field<&PlayerJoinRequestRemoved::GuildID>(1, "GuildID")},
};

// Mirrors PlayerJoinRequests in layout, so the opcode, 0x1122 against 0x111F, is what tells
// invites from requests.
constinit const MessageSchema PlayerJoinInvites::Schema{
    ClassOf<PlayerJoinInvites>("Protocol.Guilds.PlayerJoinInvites"),
    OpcodeAttribute(Opcode::Guilds, 34),
    {Field<&PlayerJoinInvites::GuildIDs>(1, "GuildIDs")},
};

constinit const MessageSchema PlayerJoinInviteAdded::Schema{
    ClassOf<PlayerJoinInviteAdded>("Protocol.Guilds.PlayerJoinInviteAdded"),
    OpcodeAttribute(Opcode::Guilds, 35),
    {Field<&PlayerJoinInviteAdded::GuildID>(1, "GuildID")},
};

constinit const MessageSchema PlayerJoinInviteRemoved::Schema{
    ClassOf<PlayerJoinInviteRemoved>("Protocol.Guilds.PlayerJoinInviteRemoved"),
    OpcodeAttribute(Opcode::Guilds, 36),
    {Field<&PlayerJoinInviteRemoved::GuildID>(1, "GuildID")},
};

// Needs no fields: no guild is named, so it has to be the sender's own. The link comes back in
// InviteLinkCreated.
constinit const MessageSchema CreateInviteLink::Schema{
    ClassOf<CreateInviteLink>("Protocol.Guilds.CreateInviteLink"), OpcodeAttribute(Opcode::Guilds, 37), {}};

// The URL is entered with Secret, like InviteToken in Join, and should stay so, because whoever
// has an invite link can use it.
constinit const MessageSchema InviteLinkCreated::Schema{
    ClassOf<InviteLinkCreated>("Protocol.Guilds.InviteLinkCreated"),
    OpcodeAttribute(Opcode::Guilds, 38),
    {Secret<&InviteLinkCreated::URL>(1, "URL")},
};

// The full list, with one DonationRequest row per open request. The messages that follow change it
// entry by entry.
constinit const MessageSchema DonationRequests::Schema{
    ClassOf<DonationRequests>("Protocol.Guilds.DonationRequests"),
    OpcodeAttribute(Opcode::Guilds, 39),
    {Field<&DonationRequests::Requests>(1, "Requests")},
};

constinit const MessageSchema DonationRequestAdded::Schema{
    ClassOf<DonationRequestAdded>("Protocol.Guilds.DonationRequestAdded"),
    OpcodeAttribute(Opcode::Guilds, 40),
    {Field<&DonationRequestAdded::Request>(1, "Request")},
};

// Of the request's own data just Count is sent, so a change cannot alter the item or the maximum.
// SourceUserID tells whose action caused it.
constinit const MessageSchema DonationRequestChanged::Schema{
    ClassOf<DonationRequestChanged>("Protocol.Guilds.DonationRequestChanged"),
    OpcodeAttribute(Opcode::Guilds, 41),
    {
        Field<&DonationRequestChanged::RequestID>(1, "RequestID"),
        Field<&DonationRequestChanged::SourceUserID>(2, "SourceUserID"),
        Field<&DonationRequestChanged::Count>(3, "Count"),
    },
};

constinit const MessageSchema DonationRequestRemoved::Schema{
    ClassOf<DonationRequestRemoved>("Protocol.Guilds.DonationRequestRemoved"),
    OpcodeAttribute(Opcode::Guilds, 42),
    {Field<&DonationRequestRemoved::RequestID>(1, "RequestID")},
};

// Asks for a kind of item by ItemTypeID. No RequestID is given, as the request does not exist yet;
// it first appears in DonationRequestAdded.
constinit const MessageSchema RequestDonations::Schema{
    ClassOf<RequestDonations>("Protocol.Guilds.RequestDonations"),
    OpcodeAttribute(Opcode::Guilds, 43),
    {
        Field<&RequestDonations::ItemTypeID>(1, "ItemTypeID"),
        Field<&RequestDonations::Count>(2, "Count"),
    },
};

// RequestID already fixes the item, so the donor gives just a Count and cannot send a different
// item.
constinit const MessageSchema Donate::Schema{
    ClassOf<Donate>("Protocol.Guilds.Donate"),
    OpcodeAttribute(Opcode::Guilds, 44),
    {
        Field<&Donate::RequestID>(1, "RequestID"),
        Field<&Donate::Count>(2, "Count"),
    },
};

// Has no RequestID, so it marks the requests as a group and cannot single one out.
constinit const MessageSchema SetDonationRequestsSeen::Schema{
    ClassOf<SetDonationRequestsSeen>("Protocol.Guilds.SetDonationRequestsSeen"),
    OpcodeAttribute(Opcode::Guilds, 45),
    {}};

// Covers two separate limits: RequestTimestamp and RequestInterval concern how often donations may
// be requested, while Date and DailyDonations concern what is given in a day. The Date is needed
// because a daily figure means nothing without its day.
constinit const MessageSchema DonationLimits::Schema{
    ClassOf<DonationLimits>("Protocol.Guilds.DonationLimits"),
    OpcodeAttribute(Opcode::Guilds, 46),
    {
        Field<&DonationLimits::RequestTimestamp>(1, "RequestTimestamp"),
        Field<&DonationLimits::RequestInterval>(2, "RequestInterval"),
        Field<&DonationLimits::Date>(3, "Date"),
        Field<&DonationLimits::DailyDonations>(4, "DailyDonations"),
    },
};

// Help requests follow the same pattern as donation requests, with opcodes of their own from
// 0x112F on.
constinit const MessageSchema HelpRequests::Schema{
    ClassOf<HelpRequests>("Protocol.Guilds.HelpRequests"),
    OpcodeAttribute(Opcode::Guilds, 47),
    {Field<&HelpRequests::Requests>(1, "Requests")},
};

constinit const MessageSchema HelpRequestAdded::Schema{
    ClassOf<HelpRequestAdded>("Protocol.Guilds.HelpRequestAdded"),
    OpcodeAttribute(Opcode::Guilds, 48),
    {Field<&HelpRequestAdded::Request>(1, "Request")},
};

// Same fields and numbers as DonationRequestChanged. The opcode, 0x1131 against 0x1129, decides
// which list the RequestID belongs to.
constinit const MessageSchema HelpRequestChanged::Schema{
    ClassOf<HelpRequestChanged>("Protocol.Guilds.HelpRequestChanged"),
    OpcodeAttribute(Opcode::Guilds, 49),
    {
        Field<&HelpRequestChanged::RequestID>(1, "RequestID"),
        Field<&HelpRequestChanged::SourceUserID>(2, "SourceUserID"),
        Field<&HelpRequestChanged::Count>(3, "Count"),
    },
};

constinit const MessageSchema HelpRequestRemoved::Schema{
    ClassOf<HelpRequestRemoved>("Protocol.Guilds.HelpRequestRemoved"),
    OpcodeAttribute(Opcode::Guilds, 50),
    {Field<&HelpRequestRemoved::RequestID>(1, "RequestID")},
};

// Takes an ItemID, one particular item, where RequestDonations takes an ItemTypeID, a kind of
// item. The two ids are not interchangeable.
constinit const MessageSchema RequestHelp::Schema{
    ClassOf<RequestHelp>("Protocol.Guilds.RequestHelp"),
    OpcodeAttribute(Opcode::Guilds, 51),
    {Field<&RequestHelp::ItemID>(1, "ItemID")},
};

// Unlike Donate, it carries no RequestID, so the message cannot single out one help request.
constinit const MessageSchema Help::Schema{
    ClassOf<Help>("Protocol.Guilds.Help"), OpcodeAttribute(Opcode::Guilds, 52), {}};

constinit const MessageSchema Gifts::Schema{
    ClassOf<Gifts>("Protocol.Guilds.Gifts"),
    OpcodeAttribute(Opcode::Guilds, 53),
    {Field<&Gifts::All>(1, "All")},
};

// Sends the whole gift, while GiftRemoved needs the GiftID alone.
constinit const MessageSchema GiftAdded::Schema{
    ClassOf<GiftAdded>("Protocol.Guilds.GiftAdded"),
    OpcodeAttribute(Opcode::Guilds, 54),
    {Field<&GiftAdded::Gift>(1, "Gift")},
};

constinit const MessageSchema GiftRemoved::Schema{
    ClassOf<GiftRemoved>("Protocol.Guilds.GiftRemoved"),
    OpcodeAttribute(Opcode::Guilds, 55),
    {Field<&GiftRemoved::GiftID>(1, "GiftID")},
};

// Item type and count are numbers 2 and 3 here but 6 and 7 in Gift. Claimed is not part of the
// change, so this message cannot report that a gift was claimed.
constinit const MessageSchema GiftChanged::Schema{
    ClassOf<GiftChanged>("Protocol.Guilds.GiftChanged"),
    OpcodeAttribute(Opcode::Guilds, 56),
    {
        Field<&GiftChanged::GiftID>(1, "GiftID"),
        Field<&GiftChanged::ItemTypeID>(2, "ItemTypeID"),
        Field<&GiftChanged::ItemCount>(3, "ItemCount"),
    },
};

constinit const MessageSchema ClaimGift::Schema{
    ClassOf<ClaimGift>("Protocol.Guilds.ClaimGift"),
    OpcodeAttribute(Opcode::Guilds, 57),
    {Field<&ClaimGift::GiftID>(1, "GiftID")},
};

// Claims by Placement instead of by GiftID, so one request can cover several gifts. ClaimGift is
// the form for a single one.
constinit const MessageSchema ClaimGifts::Schema{
    ClassOf<ClaimGifts>("Protocol.Guilds.ClaimGifts"),
    OpcodeAttribute(Opcode::Guilds, 58),
    {Field<&ClaimGifts::Placement>(1, "Placement")},
};

// Lists the items gained but no gift ids, so it does not tell which gifts were used up.
constinit const MessageSchema ClaimGiftsResult::Schema{
    ClassOf<ClaimGiftsResult>("Protocol.Guilds.ClaimGiftsResult"),
    OpcodeAttribute(Opcode::Guilds, 59),
    {Field<&ClaimGiftsResult::Items>(1, "Items")},
};

// The guild's inventory as a full list. An entry is found by its item type, as there is no
// separate entry id in the messages that change or remove one.
constinit const MessageSchema Inventory::Schema{
    ClassOf<Inventory>("Protocol.Guilds.Inventory"),
    OpcodeAttribute(Opcode::Guilds, 60),
    {Field<&Inventory::Items>(1, "Items")},
};

constinit const MessageSchema InventoryAdded::Schema{
    ClassOf<InventoryAdded>("Protocol.Guilds.InventoryAdded"),
    OpcodeAttribute(Opcode::Guilds, 61),
    {Field<&InventoryAdded::Item>(1, "Item")},
};

constinit const MessageSchema InventoryRemoved::Schema{
    ClassOf<InventoryRemoved>("Protocol.Guilds.InventoryRemoved"),
    OpcodeAttribute(Opcode::Guilds, 62),
    {Field<&InventoryRemoved::ItemTypeID>(1, "ItemTypeID")},
};

// Its numbers match those of Item, where number 1 is called TypeID instead of ItemTypeID. Count
// and Level are both sent, not just the one that changed.
constinit const MessageSchema InventoryChanged::Schema{
    ClassOf<InventoryChanged>("Protocol.Guilds.InventoryChanged"),
    OpcodeAttribute(Opcode::Guilds, 63),
    {
        Field<&InventoryChanged::ItemTypeID>(1, "ItemTypeID"),
        Field<&InventoryChanged::Count>(2, "Count"),
        Field<&InventoryChanged::Level>(3, "Level"),
    },
};

constinit const MessageSchema GetContributions::Schema{
    ClassOf<GetContributions>("Protocol.Guilds.GetContributions"), OpcodeAttribute(Opcode::Guilds, 64), {}};

// ResetsAt goes with Since, so the reader knows both where the counted period began and when the
// figures start again.
constinit const MessageSchema Contributions::Schema{
    ClassOf<Contributions>("Protocol.Guilds.Contributions"),
    OpcodeAttribute(Opcode::Guilds, 65),
    {
        Field<&Contributions::Since>(1, "Since"),
        Field<&Contributions::ResetsAt>(2, "ResetsAt"),
        Field<&Contributions::Members>(3, "Members"),
    },
};

// Uses the highest number a byte can hold, giving 0x11FF, and is marked Debug. Ordinary guild
// messages can go on from 66 without running into it.
constinit const MessageSchema DebugAddInventory::Schema{
    ClassOf<DebugAddInventory>("Protocol.Guilds.DebugAddInventory"),
    OpcodeAttribute(Opcode::Guilds, 255, Debug),
    {
        Field<&DebugAddInventory::ItemTypeID>(1, "ItemTypeID"),
        Field<&DebugAddInventory::Count>(2, "Count"),
    },
};

// Message and Description are separate texts with the numbers 8 and 2. The same Settings type name
// doubles as a member name in Guild, GuildInfo and the settings messages, so those entries use the
// qualified form.
constinit const MessageSchema Settings::Schema{
    ClassOf<Settings>("Protocol.Guilds.Settings"),
    NoOpcode,
    {
        Field<&Settings::Name>(1, "Name"),
        Field<&Settings::Description>(2, "Description"),
        Field<&Settings::JoinMode>(3, "JoinMode"),
        Field<&Settings::RatingRequirement>(4, "RatingRequirement"),
        Field<&Settings::IconID>(5, "IconID"),
        Field<&Settings::IconColorID>(6, "IconColorID"),
        Field<&Settings::BackgroundColorID>(7, "BackgroundColorID"),
        Field<&Settings::Message>(8, "Message"),
    },
};

constinit const MessageSchema Member::Schema{
    ClassOf<Member>("Protocol.Guilds.Member"),
    NoOpcode,
    {
        Field<&Member::UserID>(1, "UserID"),
        Field<&Member::Name>(2, "Name"),
        Field<&Member::Role>(3, "Role"),
        Field<&Member::CountryCode>(4, "CountryCode"),
        Field<&Member::Rating>(5, "Rating"),
        Field<&Member::LastSeen>(6, "LastSeen"),
        Field<&Member::OnlineStatus>(7, "OnlineStatus"),
    },
};

// A summary of a guild: it has MemberCount and MemberCountMax in place of the member list, so a
// full guild can be recognised by comparing two numbers.
constinit const MessageSchema GuildInfo::Schema{
    ClassOf<GuildInfo>("Protocol.Guilds.GuildInfo"),
    NoOpcode,
    {
        Field<&GuildInfo::GuildID>(1, "GuildID"),
        Field<&GuildInfo::Settings>(2, "Settings"),
        Field<&GuildInfo::LeaderUserName>(3, "LeaderUserName"),
        Field<&GuildInfo::MemberCount>(4, "MemberCount"),
        Field<&GuildInfo::MemberCountMax>(5, "MemberCountMax"),
        Field<&GuildInfo::Rating>(6, "Rating"),
    },
};

// Matches JoinInvite field for field and number for number. The difference is who started it: here
// the player asked the guild, there the guild asked the player.
constinit const MessageSchema JoinRequest::Schema{
    ClassOf<JoinRequest>("Protocol.Guilds.JoinRequest"),
    NoOpcode,
    {
        Field<&JoinRequest::UserID>(1, "UserID"),
        Field<&JoinRequest::Timestamp>(2, "Timestamp"),
        Field<&JoinRequest::UserName>(3, "UserName"),
        Field<&JoinRequest::CountryCode>(4, "CountryCode"),
        Field<&JoinRequest::Rating>(5, "Rating"),
    },
};

constinit const MessageSchema JoinInvite::Schema{
    ClassOf<JoinInvite>("Protocol.Guilds.JoinInvite"),
    NoOpcode,
    {
        Field<&JoinInvite::UserID>(1, "UserID"),
        Field<&JoinInvite::Timestamp>(2, "Timestamp"),
        Field<&JoinInvite::UserName>(3, "UserName"),
        Field<&JoinInvite::CountryCode>(4, "CountryCode"),
        Field<&JoinInvite::Rating>(5, "Rating"),
    },
};

// MyCount is the receiver's own share of Count, so the same request can hold different values for
// different members. With a Count of 6 and a MaxCount of 10, 4 are still open.
constinit const MessageSchema DonationRequest::Schema{
    ClassOf<DonationRequest>("Protocol.Guilds.DonationRequest"),
    NoOpcode,
    {
        Field<&DonationRequest::RequestID>(1, "RequestID"),
        Field<&DonationRequest::Timestamp>(2, "Timestamp"),
        Field<&DonationRequest::UserID>(3, "UserID"),
        Field<&DonationRequest::ItemTypeID>(4, "ItemTypeID"),
        Field<&DonationRequest::Count>(5, "Count"),
        Field<&DonationRequest::MaxCount>(6, "MaxCount"),
        Field<&DonationRequest::MyCount>(7, "MyCount"),
        Field<&DonationRequest::Seen>(8, "Seen"),
    },
};

// Similar to DonationRequest but numbered differently: Count is 4 here and 5 there, and ItemTypeID
// is 6 here and 4 there. Helped takes the place of MyCount, since helping has no amount.
constinit const MessageSchema HelpRequest::Schema{
    ClassOf<HelpRequest>("Protocol.Guilds.HelpRequest"),
    NoOpcode,
    {
        Field<&HelpRequest::RequestID>(1, "RequestID"),
        Field<&HelpRequest::Timestamp>(2, "Timestamp"),
        Field<&HelpRequest::UserID>(3, "UserID"),
        Field<&HelpRequest::Count>(4, "Count"),
        Field<&HelpRequest::MaxCount>(5, "MaxCount"),
        Field<&HelpRequest::ItemTypeID>(6, "ItemTypeID"),
        Field<&HelpRequest::Helped>(7, "Helped"),
    },
};

// Claimed is stored in the gift, so a claimed gift can stay in the list until it is removed.
// ExpiresAt is a point in time, not a length.
constinit const MessageSchema Gift::Schema{
    ClassOf<Gift>("Protocol.Guilds.Gift"),
    NoOpcode,
    {
        Field<&Gift::GiftID>(1, "GiftID"),
        Field<&Gift::ExpiresAt>(2, "ExpiresAt"),
        Field<&Gift::SourceUserID>(3, "SourceUserID"),
        Field<&Gift::SourceOfferID>(4, "SourceOfferID"),
        Field<&Gift::GiftTypeID>(5, "GiftTypeID"),
        Field<&Gift::ItemTypeID>(6, "ItemTypeID"),
        Field<&Gift::ItemCount>(7, "ItemCount"),
        Field<&Gift::Claimed>(8, "Claimed"),
    },
};

// The Protocol.Guilds prefix in the registered name keeps this Item apart from an Item in another
// namespace, so it must be kept when adding types here.
constinit const MessageSchema Item::Schema{
    ClassOf<Item>("Protocol.Guilds.Item"),
    NoOpcode,
    {
        Field<&Item::TypeID>(1, "TypeID"),
        Field<&Item::Count>(2, "Count"),
        Field<&Item::Level>(3, "Level"),
    },
};

// One row per member. Each kind of contribution has a field of its own, so a new kind needs both a
// member in the struct and a new number here, from 6 on.
constinit const MessageSchema MemberContribution::Schema{
    ClassOf<MemberContribution>("Protocol.Guilds.MemberContribution"),
    NoOpcode,
    {
        Field<&MemberContribution::UserID>(1, "UserID"),
        Field<&MemberContribution::Donations>(2, "Donations"),
        Field<&MemberContribution::Helps>(3, "Helps"),
        Field<&MemberContribution::Keys>(4, "Keys"),
        Field<&MemberContribution::Shards>(5, "Shards"),
    },
};

} // namespace Protocol::Guilds
