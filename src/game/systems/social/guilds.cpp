/*
 * Keeps the client's copy of the player's guild in step with the server and raises events for the
 * screens. Messages about the guild's contents pass through ListenInGuild, which drops them while
 * m_guild is empty, so their handlers use m_guild unchecked. The messages that create or end the
 * guild, and those about the player's own applications, invitations and donation limits, are
 * handled at any time. Handlers change the state first and then raise the event, so listeners read
 * the new values; leaving a guild is the exception. Claiming gifts and marking donation requests
 * as seen update the local records before the server answers.
 */
#include "game/systems/social/guilds.h"

#include "base/log.h"
#include "base/math.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/systems/account.h"

namespace {

namespace Wire = Protocol::Guilds;
using RoleType = Wire::Member::RoleType;

// These two raise the event, and return true, only when the table has changed.
template <class Record, class Key>
bool Add(RecordTable<Record, Key>& table, Key id, const Record& record, Guilds::RecordDelegate<Record>& added) {
    // A repeated add keeps the record that is held, with whatever was patched into it, instead of
    // replacing it with the message's version.
    if (table.Contains(id)) {
        return false;
    }
    // The record is copied out of the message and is already in the table when listeners run.
    added.Raise(table.Add(id, MakeShared<Record>(record)));
    return true;
}

template <class Record, class Key>
bool RemoveRecord(RecordTable<Record, Key>& table, Key id, Guilds::RecordDelegate<Record>& removed) {
    // The local pointer keeps the record alive for the listeners, who run when the table no longer
    // holds it.
    const Shared<Record> record = table.Remove(id);
    if (record) {
        removed.Raise(record);
    }
    return static_cast<bool>(record);
}

// An absent value means that the field has not changed, not that it is to be cleared. A value that
// is present is stored even when it is 0.
template <class Field, class Value>
void Patch(Field& field, const std::optional<Value>& value) {
    if (value) {
        field = *value;
    }
}

} // namespace

Wire::GuildInfo Guilds::ToGuildInfo(const ::Guild& guild) {
    // The member limit comes from the game data and not from the guild, so the configuration must
    // be loaded before this is called.
    return {
        .GuildID = guild.GuildID,
        .Settings = guild.Settings,
        .LeaderUserName = guild.Leader(),
        .MemberCount = static_cast<int>(guild.Members.size()),
        .MemberCountMax = GameData::GuildConfig->MaxSize,
        .Rating = guild.Rating(),
    };
}

Wire::GuildInfo Guilds::ToGuildInfo(const Wire::Guild& guild) {
    // Builds a temporary guild so that rating, leader and size are worked out by the same code as
    // for the player's own. It therefore throws for a repeated member.
    return ToGuildInfo(::Guild(guild));
}

std::optional<Wire::Gift::Placement> Guilds::PlacementOf(const Gift& gift) {
    if (const Ptr<const GuildGiftRow> row = GameData::GuildGifts.Find(gift.GiftTypeID)) {
        return row->Placement;
    }
    Log::Error("The guild gift {} has the unknown type {}", gift.GiftID, gift.GiftTypeID);
    return std::nullopt;
}

std::optional<RoleType> Guilds::Role() const {
    const Shared<Member> member = OwnMember();
    return member ? std::optional(member->Role) : std::nullopt;
}

void Guilds::SetDonationRequestsSeen() {
    if (!m_guild) {
        return;
    }
    // A copy of the list, so the filter below leaves the table itself alone and a listener may
    // change the table during the loop.
    auto unseen = m_guild->DonationRequests.All();
    std::erase_if(unseen, [](const Shared<Wire::DonationRequest>& request) { return request->Seen; });
    for (const Shared<Wire::DonationRequest>& request : unseen) {
        request->Seen = true;
        OnDonationRequestSeen.Raise(request);
    }
    // One message covers all the requests, and nothing is sent when there was nothing new to see.
    if (!unseen.empty()) {
        Zarn::Connection::Send<Wire::SetDonationRequestsSeen>();
    }
}

void Guilds::ClaimGift(Shared<Gift> gift) {
    // Marked before the server replies, so the gift shows as claimed at once. What it held arrives
    // later in OnGiftChangedHandler, which raises the same event again.
    gift->Claimed = true;
    OnGiftChanged.Raise(gift);
    Zarn::Connection::Send(Wire::ClaimGift{.GiftID = gift->GiftID});
}

void Guilds::ClaimGifts(Gift::Placement placement) {
    if (!m_guild) {
        return;
    }
    // Loops over a copy because a listener may call RemoveGift, which changes the table.
    for (const Shared<Gift>& gift : std::vector(m_guild->Gifts.All())) {
        // A gift of unknown type has no placement, so it matches none and stays unclaimed here.
        // Gifts already claimed are passed over before the lookup, which would log an error for an
        // unknown type.
        if (!gift->Claimed && PlacementOf(*gift) == placement) {
            gift->Claimed = true;
            OnGiftChanged.Raise(gift);
        }
    }
    // Sent even when no local gift matched.
    Zarn::Connection::Send(Wire::ClaimGifts{.Placement = placement});
}

void Guilds::RemoveGift(Shared<Gift> gift) {
    if (m_guild) {
        // The server's own removal message for this gift then finds no record in RemoveRecord, so
        // the event is not raised a second time.
        m_guild->Gifts.Remove(gift->GiftID);
        OnGiftRemoved.Raise(gift);
    }
}

template <class Message>
void Guilds::ListenInGuild(void (Guilds::*handler)(const Message&)) {
    // The guild is checked when a message arrives, not when the listener is registered, so one
    // registration serves for every guild that the player joins or leaves. The message type is
    // deduced from the handler's parameter.
    Zarn::Connection::Listen<Message>(this, [this, handler](const Message& message) {
        if (m_guild) {
            (this->*handler)(message);
        }
    });
}

void Guilds::AddListeners() {
    // These handlers must work without a guild: they create it, end it, or touch only what belongs
    // to the player.
    Listen(&Guilds::OnGuildHandler);
    Listen(&Guilds::OnJoinedHandler);
    Listen(&Guilds::OnLeftHandler);
    Listen(&Guilds::OnPlayerJoinRequestsHandler);
    Listen(&Guilds::OnPlayerJoinRequestAddedHandler);
    Listen(&Guilds::OnPlayerJoinRequestRemovedHandler);
    Listen(&Guilds::OnPlayerJoinInvitesHandler);
    Listen(&Guilds::OnPlayerJoinInviteAddedHandler);
    Listen(&Guilds::OnPlayerJoinInviteRemovedHandler);
    Listen(&Guilds::OnDonationLimitsHandler);
    Zarn::Connection::Listen<Wire::ClaimGiftsResult>(
        this, [](const Wire::ClaimGiftsResult& message) { OnClaimGiftsResult.Raise(message); });

    // These handlers dereference m_guild without a check, so a new one that does so belongs in
    // this group and not in the one above.
    ListenInGuild(&Guilds::OnSettingsChangedHandler);
    ListenInGuild(&Guilds::OnMemberJoinedHandler);
    ListenInGuild(&Guilds::OnMemberLeftHandler);
    ListenInGuild(&Guilds::OnMemberChangedHandler);
    ListenInGuild(&Guilds::OnJoinRequestsHandler);
    ListenInGuild(&Guilds::OnJoinRequestAddedHandler);
    ListenInGuild(&Guilds::OnJoinRequestRemovedHandler);
    ListenInGuild(&Guilds::OnJoinInvitesHandler);
    ListenInGuild(&Guilds::OnJoinInviteAddedHandler);
    ListenInGuild(&Guilds::OnJoinInviteRemovedHandler);
    ListenInGuild(&Guilds::OnDonationRequestsHandler);
    ListenInGuild(&Guilds::OnDonationRequestAddedHandler);
    ListenInGuild(&Guilds::OnDonationRequestChangedHandler);
    ListenInGuild(&Guilds::OnDonationRequestRemovedHandler);
    ListenInGuild(&Guilds::OnHelpRequestsHandler);
    ListenInGuild(&Guilds::OnHelpRequestAddedHandler);
    ListenInGuild(&Guilds::OnHelpRequestChangedHandler);
    ListenInGuild(&Guilds::OnHelpRequestRemovedHandler);
    ListenInGuild(&Guilds::OnGiftsHandler);
    ListenInGuild(&Guilds::OnGiftAddedHandler);
    ListenInGuild(&Guilds::OnGiftChangedHandler);
    ListenInGuild(&Guilds::OnGiftRemovedHandler);
    ListenInGuild(&Guilds::OnInventoryHandler);
    ListenInGuild(&Guilds::OnInventoryAddedHandler);
    ListenInGuild(&Guilds::OnInventoryChangedHandler);
    ListenInGuild(&Guilds::OnInventoryRemovedHandler);
}

// Drops the state without raising any event.
void Guilds::Clear() {
    m_guild = nullptr;
    m_joinRequests.clear();
    m_joinInvites.clear();
    m_donationLimits = nullptr;
}

Shared<Wire::Member> Guilds::OwnMember() const {
    const auto profile = Account::Instance->Profile();
    // Empty without a guild, before the profile is there, or when the member table lacks the
    // player.
    return m_guild && profile ? m_guild->Members.Find(profile->UserID) : nullptr;
}

void Guilds::ChangeRole(const Shared<Member>& member, RoleType role) {
    // The player has just dropped below Elder, so the guild's lists of applicants and invited
    // players are emptied. A change from Leader to Elder keeps them. This relies on the order of
    // the role values, and must run before the member's role is overwritten at the end.
    if (member == OwnMember() && member->Role >= RoleType::Elder && role < RoleType::Elder) {
        m_guild->JoinRequests.Clear();
        m_guild->JoinInvites.Clear();
        OnJoinRequests.Raise();
        OnJoinInvites.Raise();
    }
    // A guild has one leader. The server's next message says what has become of the last one.
    for (const Shared<Member>& other : m_guild->Members) {
        // Leaving out the member itself matters when the message repeats the role: a leader named
        // Leader again would otherwise be set to Elder first, and the event would report Elder as
        // the previous role. The former leader's change raises no event here.
        if (role == RoleType::Leader && other->Role == RoleType::Leader && other != member) {
            other->Role = RoleType::Elder;
        }
    }
    // The exchange runs before Raise, so listeners find the new role in the member and get the old
    // one as the argument. The event is raised even if the two are equal.
    OnMemberRoleChanged.Raise(member, std::exchange(member->Role, role));
}

void Guilds::OnGuildHandler(const Wire::Guild& message) {
    // Starts over with only the settings and members; the other tables are empty until their own
    // messages come. No event is raised, unlike on joining.
    m_guild = MakeShared<::Guild>(message);
}

void Guilds::OnJoinedHandler(const Wire::Joined& message) {
    m_guild = MakeShared<::Guild>(*message.Guild);
    OnJoined.Raise();
}

void Guilds::OnSettingsChangedHandler(const Wire::SettingsChanged& message) {
    m_guild->SetSettings(message.Settings);
    OnGuildChanged.Raise();
}

void Guilds::OnLeftHandler(const Wire::Left& message) {
    // Raised while m_guild is still set, so that these listeners can still read the guild. OnLeft
    // comes after it is emptied, and its listeners find none.
    if (const Shared<Member> member = OwnMember()) {
        OnMemberRemoved.Raise(member);
        OnGuildChanged.Raise();
    }
    m_guild = nullptr;
    OnLeft.Raise(message.Reason);
}

void Guilds::OnMemberJoinedHandler(const Wire::MemberJoined& message) {
    if (Add(m_guild->Members, message.Member->UserID, *message.Member, OnMemberAdded)) {
        OnGuildChanged.Raise();
    }
}

void Guilds::OnMemberLeftHandler(const Wire::MemberLeft& message) {
    if (RemoveRecord(m_guild->Members, message.UserID, OnMemberRemoved)) {
        OnGuildChanged.Raise();
    }
}

void Guilds::OnMemberChangedHandler(const Wire::MemberChanged& message) {
    const Shared<Member> member = m_guild->Members.Find(message.UserID);
    if (!member) {
        return;
    }
    Patch(member->Name, message.Name);
    // Goes through ChangeRole and not Patch, since a new role also affects the former leader and
    // the player's lists. Listeners to the role event see the new name but still the old rating
    // and online status, which are patched below.
    if (message.Role) {
        ChangeRole(member, *message.Role);
    }
    Patch(member->CountryCode, message.CountryCode);
    Patch(member->Rating, message.Rating);
    Patch(member->LastSeen, message.LastSeen);
    Patch(member->OnlineStatus, message.OnlineStatus);
    OnMemberChanged.Raise(member);
    // Only a rating or a new leader alters the guild's summary. A message with just an online
    // status raises OnMemberChanged alone. An absent role does not equal Leader.
    if (message.Rating || message.Role == RoleType::Leader) {
        OnGuildChanged.Raise();
    }
}

void Guilds::OnJoinRequestsHandler(const Wire::JoinRequests& message) {
    // Throws before the event if a user ID is repeated, and the old table then stays.
    m_guild->SetJoinRequests(message.Requests);
    OnJoinRequests.Raise();
}

void Guilds::OnJoinRequestAddedHandler(const Wire::JoinRequestAdded& message) {
    Add(m_guild->JoinRequests, message.Request->UserID, *message.Request, OnJoinRequestAdded);
}

void Guilds::OnJoinRequestRemovedHandler(const Wire::JoinRequestRemoved& message) {
    RemoveRecord(m_guild->JoinRequests, message.UserID, OnJoinRequestRemoved);
}

void Guilds::OnJoinInvitesHandler(const Wire::JoinInvites& message) {
    m_guild->SetJoinInvites(message.Invites);
    OnJoinInvites.Raise();
}

void Guilds::OnJoinInviteAddedHandler(const Wire::JoinInviteAdded& message) {
    Add(m_guild->JoinInvites, message.Invite->UserID, *message.Invite, OnJoinInviteAdded);
}

void Guilds::OnJoinInviteRemovedHandler(const Wire::JoinInviteRemoved& message) {
    RemoveRecord(m_guild->JoinInvites, message.UserID, OnJoinInviteRemoved);
}

void Guilds::OnPlayerJoinRequestsHandler(const Wire::PlayerJoinRequests& message) {
    // These are identifiers of guilds that the player applied to, unlike the guild's JoinRequests,
    // which hold the users applying to it. Repeated identifiers collapse into one. Joining or
    // leaving a guild does not touch this set; only these messages and Clear do.
    m_joinRequests = tsl::ordered_set<int64_t>(message.GuildIDs.begin(), message.GuildIDs.end());
    OnPlayerJoinRequests.Raise();
}

void Guilds::OnPlayerJoinRequestAddedHandler(const Wire::PlayerJoinRequestAdded& message) {
    m_joinRequests.insert(message.GuildID);
    OnPlayerJoinRequestAdded.Raise(message.GuildID);
}

void Guilds::OnPlayerJoinRequestRemovedHandler(const Wire::PlayerJoinRequestRemoved& message) {
    m_joinRequests.erase(message.GuildID);
    OnPlayerJoinRequestRemoved.Raise(message.GuildID);
}

void Guilds::OnPlayerJoinInvitesHandler(const Wire::PlayerJoinInvites& message) {
    m_joinInvites = tsl::ordered_set<int64_t>(message.GuildIDs.begin(), message.GuildIDs.end());
    OnPlayerJoinInvites.Raise();
}

void Guilds::OnPlayerJoinInviteAddedHandler(const Wire::PlayerJoinInviteAdded& message) {
    m_joinInvites.insert(message.GuildID);
    OnPlayerJoinInviteAdded.Raise(message.GuildID);
}

void Guilds::OnPlayerJoinInviteRemovedHandler(const Wire::PlayerJoinInviteRemoved& message) {
    m_joinInvites.erase(message.GuildID);
    OnPlayerJoinInviteRemoved.Raise(message.GuildID);
}

void Guilds::OnDonationLimitsHandler(const Wire::DonationLimits& message) {
    // A new object each time, so whoever holds the earlier limits keeps them unchanged.
    m_donationLimits = MakeShared<Wire::DonationLimits>(message);
    OnDonationLimits.Raise();
}

void Guilds::OnDonationRequestsHandler(const Wire::DonationRequests& message) {
    m_guild->SetDonationRequests(message.Requests);
    OnDonationRequests.Raise();
}

void Guilds::OnDonationRequestAddedHandler(const Wire::DonationRequestAdded& message) {
    Add(m_guild->DonationRequests, message.Request->RequestID, *message.Request, OnDonationRequestAdded);
}

void Guilds::OnDonationRequestChangedHandler(const Wire::DonationRequestChanged& message) {
    const auto request = m_guild->DonationRequests.Find(message.RequestID);
    if (!request) {
        return;
    }
    // The message carries the new total, not the amount given, so the old total is kept to work
    // out the difference.
    const int oldCount = std::exchange(request->Count, message.Count);
    if (Account::Instance->IsPlayer(message.SourceUserID)) {
        request->Seen = true;
        // Adds the player's own share of the change: with MyCount 2 and a total going from 5 to 8,
        // it becomes 2 + 8 - 5 = 5. The sum is done in 64 bits so that it cannot overflow before
        // Saturate gets it.
        request->MyCount = Math::Saturate(int64_t{request->MyCount} + message.Count - oldCount);
        OnDonationRequestSeen.Raise(request);
    }
    OnDonationRequestChanged.Raise(request, message.SourceUserID, oldCount);
}

void Guilds::OnDonationRequestRemovedHandler(const Wire::DonationRequestRemoved& message) {
    RemoveRecord(m_guild->DonationRequests, message.RequestID, OnDonationRequestRemoved);
}

void Guilds::OnHelpRequestsHandler(const Wire::HelpRequests& message) {
    m_guild->SetHelpRequests(message.Requests);
    OnHelpRequests.Raise();
}

void Guilds::OnHelpRequestAddedHandler(const Wire::HelpRequestAdded& message) {
    Add(m_guild->HelpRequests, message.Request->RequestID, *message.Request, OnHelpRequestAdded);
}

void Guilds::OnHelpRequestChangedHandler(const Wire::HelpRequestChanged& message) {
    if (const auto request = m_guild->HelpRequests.Find(message.RequestID)) {
        request->Count = message.Count;
        // Once set, this stays set when somebody else helps later.
        request->Helped = request->Helped || Account::Instance->IsPlayer(message.SourceUserID);
        OnHelpRequestChanged.Raise(request, message.SourceUserID);
    }
}

void Guilds::OnHelpRequestRemovedHandler(const Wire::HelpRequestRemoved& message) {
    RemoveRecord(m_guild->HelpRequests, message.RequestID, OnHelpRequestRemoved);
}

void Guilds::OnGiftsHandler(const Wire::Gifts& message) {
    m_guild->SetGifts(message.All);
    OnGifts.Raise();
}

void Guilds::OnGiftAddedHandler(const Wire::GiftAdded& message) {
    Add(m_guild->Gifts, message.Gift->GiftID, *message.Gift, OnGiftAdded);
}

void Guilds::OnGiftChangedHandler(const Wire::GiftChanged& message) {
    if (const auto gift = m_guild->Gifts.Find(message.GiftID)) {
        gift->ItemTypeID = message.ItemTypeID;
        gift->ItemCount = message.ItemCount;
        // Any change message counts as a claim, so the flag is set even if the claim was not made
        // through ClaimGift.
        gift->Claimed = true;
        OnGiftChanged.Raise(gift);
    }
}

void Guilds::OnGiftRemovedHandler(const Wire::GiftRemoved& message) {
    RemoveRecord(m_guild->Gifts, message.GiftID, OnGiftRemoved);
}

void Guilds::OnInventoryHandler(const Wire::Inventory& message) {
    m_guild->SetInventory(message.Items);
    OnInventory.Raise();
}

void Guilds::OnInventoryAddedHandler(const Wire::InventoryAdded& message) {
    Add(m_guild->Inventory, message.Item->TypeID, *message.Item, OnInventoryAdded);
}

void Guilds::OnInventoryChangedHandler(const Wire::InventoryChanged& message) {
    if (const auto item = m_guild->Inventory.Find(message.ItemTypeID)) {
        // A count of 0 is stored and the item stays in the table; only a removal message or a new
        // inventory takes it out.
        Patch(item->Count, message.Count);
        Patch(item->Level, message.Level);
        OnInventoryChanged.Raise(item);
    }
}

void Guilds::OnInventoryRemovedHandler(const Wire::InventoryRemoved& message) {
    RemoveRecord(m_guild->Inventory, message.ItemTypeID, OnInventoryRemoved);
}
