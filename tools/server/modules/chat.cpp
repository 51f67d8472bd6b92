/*
 * Serves the player's chat: history, sending, read marks, gift attachments, blocks, private chats
 * and reports, and lets bots talk. RegisterChat wires it all: a new player gets inbox messages, a
 * joining one may get a guild invitation and then their groups and block list. The handlers that
 * read, write or mark messages first check that the group belongs to the asker, and then work
 * through ChatStore or the database. What a player did with a message, such as read, consumed or
 * removed, is kept as flags per player and message, so that one shared inbox message can differ
 * for each reader.
 */
#include "server/modules/modules.h"

#include "game/data/rows/chat_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "platform/text/unicode.h"
#include "protocol/chat_attachments.h"
#include "server/database.h"
#include "server/rules/belongings.h"
#include "server/rules/chat_store.h"

#include <random>

namespace Server {
namespace {

using MessageFlags = Protocol::ChatMessage::MessageFlags;
using ChatStore::MembersOf;

// What a player may write at once, and how often.
constexpr size_t MaxMessageLength = 200;
// Half a second between two accepted messages of one player, measured against LastSent.
constexpr TimeSpan MinInterval{TimeSpan::TicksPerSecond / 2};
// How often a bot says something in a group where people are.
constexpr TimeSpan BotInterval{45 * TimeSpan::TicksPerSecond};

// BotsChat picks an entry by a random number modulo the size, so lines can be added or taken away
// freely, but at least one must stay.
constexpr std::array BotLines{
    "Anyone up for a guild battle? ⚔️",
    "That boss took me five tries 😅",
    "Tip: bounce shots off the walls to reach the back row.",
    "Bonne chance à tous ! 🍀",
    "¡Hola! ¿Alguien tiene cartas de sobra?",
    "大家好！今天的关卡好难 🔥",
    "こんにちは！ギルドに入りたいです 🙂",
    "안녕하세요! 같이 해요 👋",
    "GG everyone, see you tomorrow 🌙",
    "Привет! Кто играет вечером?",
};

// When each player last had a message accepted. It lives in memory for the whole process and is
// not stored, so the send limit starts afresh with a restart. A player without an entry has not
// sent anything yet.
std::map<int, DateTime>& LastSent() {
    static std::map<int, DateTime> lastSent;
    return lastSent;
}

Player& Me(Session& session) {
    return session.GetPlayer();
}

// The player's own marks on one message, as bits. No row means that nothing was marked, which is
// the same as 0.
int Flags(World& world, int userID, int64_t messageID) {
    return static_cast<int>(
        world.Data.Int("SELECT flags FROM chat_flags WHERE message_id = ? AND user_id = ?", messageID, userID)
            .value_or(0));
}

// Marks are only ever added: the new bits are joined with the stored ones, so a message that was
// Read and is now Consumed keeps both, and marking it twice changes nothing. The upsert needs
// message and user together to be unique in the table.
void AddFlags(World& world, int userID, int64_t messageID, MessageFlags flags) {
    world.Data.Run("INSERT INTO chat_flags (message_id, user_id, flags) VALUES (?, ?, ?) ON CONFLICT (message_id, "
                   "user_id) DO UPDATE SET flags = flags | excluded.flags",
                   messageID, userID, static_cast<int>(flags));
}

// Asks in one direction only: whether userID blocked blockedID. The reverse needs a second call
// with the arguments swapped.
bool HasBlocked(World& world, int userID, int blockedID) {
    return world.Data.Int("SELECT 1 FROM chat_blocks WHERE user_id = ? AND blocked_id = ?", userID, blockedID)
        .has_value();
}

// Builds a message as userID sees it. The row must come from a select of message_id, time,
// user_id, user_name, message and attachments in that order, since the columns are read by
// position. The flags are not in the row and cost one more query for each message.
Protocol::ChatMessage Read(World& world, int userID, const Database::Row& row) {
    Protocol::ChatMessage message{.MessageID = row.Int(0),
                                  .Time = DateTime{row.Int(1)},
                                  .UserID = static_cast<int>(row.Int(2)),
                                  .UserName = row.OptionalText(3),
                                  .Message = row.OptionalText(4),
                                  .Attachments = ChatStore::UnpackAttachments(row.Text(5))};
    message.Flags = static_cast<MessageFlags>(Flags(world, userID, message.MessageID));
    return message;
}

// Sends the groups and then the block list, in the order in which the blocks were stored. The
// block list is sent even when it is empty.
void SendGroups(Session& session) {
    World& world = session.GetWorld();
    session.Send(Protocol::ChatGroups{.Groups = ChatStore::GroupsOf(world, Me(session).UserID)});
    Protocol::BlockedPlayers blocked;
    world.Data.ForEach(
        "SELECT blocked_id, blocked_name FROM chat_blocks WHERE user_id = ? ORDER BY rowid",
        [&](const Database::Row& row) {
            blocked.Players.push_back({.UserID = static_cast<int>(row.Int(0)), .UserName = row.OptionalText(1)});
        },
        Me(session).UserID);
    session.Send(blocked);
}

void OnGetChatMessages(Session& session, const Protocol::GetChatMessages& request) {
    World& world = session.GetWorld();
    const int userID = Me(session).UserID;
    // A group that is not among the player's own gets no answer at all, so nobody can read a chat
    // they are not in.
    if (!ChatStore::Find(world, userID, request.GroupID)) {
        return;
    }
    using Direction = Protocol::GetChatMessages::DirectionType;
    const bool newer = request.Direction == Direction::Newer;
    // Without a message to start from, Newer begins below every ID above zero and the other
    // direction begins at the very end, so one query shape serves both the first page and later
    // ones.
    const int64_t from = request.MessageID.value_or(newer ? 0 : INT64_MAX);
    Protocol::ChatHistory history{.GroupID = request.GroupID};
    // Going back, the rows are taken in falling order so that the limit keeps those nearest to the
    // starting point. With messages 1 to 10, a start of 8 and a limit of 3, this gives 7, 6, 5,
    // where a rising order would give 1, 2, 3.
    const std::string sql = newer ? "SELECT message_id, time, user_id, user_name, message, attachments FROM "
                                    "chat_messages WHERE group_id = ? AND message_id > ? ORDER BY message_id LIMIT ?"
                                  : "SELECT message_id, time, user_id, user_name, message, attachments FROM "
                                    "chat_messages WHERE group_id = ? AND message_id < ? ORDER BY message_id DESC "
                                    "LIMIT ?";
    world.Data.ForEach(
        sql, [&](const Database::Row& row) { history.Messages.push_back(Read(world, userID, row)); }, request.GroupID,
        from, ChatStore::KeptMessages);
    // Both directions leave here in rising order, so the client gets 5, 6, 7 in the example above.
    std::ranges::sort(history.Messages, {}, &Protocol::ChatMessage::MessageID);
    // Removed messages are taken out after the limit was applied, so an answer may hold fewer
    // messages than the limit although older ones exist.
    std::erase_if(history.Messages,
                  [](const Protocol::ChatMessage& message) { return HasFlag(message.Flags, MessageFlags::Removed); });
    // Stays empty when the player has not marked anything in this group as seen.
    history.LastSeenMessageID =
        world.Data.Int("SELECT message_id FROM chat_seen WHERE group_id = ? AND user_id = ?", request.GroupID, userID);
    session.Send(history);
}

// A ban that is over is forgotten.
std::optional<Protocol::ChatError> BanOf(World& world, int userID) {
    std::optional<Protocol::ChatError> error;
    world.Data.ForEach(
        "SELECT end_time, message FROM chat_bans WHERE user_id = ?",
        [&](const Database::Row& row) {
            // A ban without an end time lasts for good and is reported without one. One whose end
            // has passed is skipped here, while its row stays in the table.
            const std::optional<int64_t> end = row.OptionalInt(0);
            if (!end || DateTime{*end} > Clock::UtcNow()) {
                error = Protocol::ChatError{.Error = Protocol::ChatError::ErrorType::Banned,
                                            .Message = row.OptionalText(1),
                                            .EndTime = end ? std::optional(DateTime{*end}) : std::nullopt};
            }
        },
        userID);
    return error;
}

// Checks a message, then stores and delivers it. Malformed, empty or overlong text, a read-only
// group and too quick a follow-up are dropped without an answer; a ban or a block is answered with
// a ChatError, so that the player learns why nothing appears.
void OnSendChatMessage(Session& session, const Protocol::SendChatMessage& request) {
    World& world = session.GetWorld();
    Player& player = Me(session);
    const std::optional<Protocol::ChatGroup> group = ChatStore::Find(world, player.UserID, request.GroupID);
    // Stays empty when the player has no such group, and the check below then drops the message.
    const Ptr<const ChatGroupRow> row =
        group ? Zarn::RowWithID(session.Tables().ChatGroups, group->TypeID) : Ptr<const ChatGroupRow>();
    // Trimmed before it is measured and stored, so a message of spaces alone counts as empty. The
    // length is in UTF-16 units, where an emoji outside the basic plane counts as two: 100 such
    // emoji fill the 200.
    const std::string text(Unicode::Trim(request.Message.value_or("")));
    if (!row || HasFlag(row->Flags, Protocol::ChatGroup::GroupFlags::ReadOnly) || text.empty() ||
        Unicode::Utf16Length(text) > MaxMessageLength || !Unicode::IsValid(text)) {
        return;
    }
    const DateTime now = Clock::UtcNow();
    if (const auto last = LastSent().find(player.UserID);
        last != LastSent().end() && now - last->second < MinInterval) {
        return;
    }
    if (std::optional<Protocol::ChatError> ban = BanOf(world, player.UserID)) {
        session.Send(*ban);
        return;
    }
    // Blocks stop a message only in private groups, where it is enough that one other participant
    // has blocked the sender. In shared groups this handler lets the message through.
    if (HasFlag(row->Flags, Protocol::ChatGroup::GroupFlags::Private)) {
        for (const Protocol::ChatParticipant& other : group->Participants) {
            if (other.UserID != player.UserID && HasBlocked(world, other.UserID, player.UserID)) {
                session.Send(Protocol::ChatError{.Error = Protocol::ChatError::ErrorType::Blocked});
                return;
            }
        }
    }
    // Noted only once every check has passed, so a refused attempt does not make the player wait
    // before the next.
    LastSent()[player.UserID] = now;
    const Protocol::ChatMessage message =
        ChatStore::Post(world, request.GroupID, player.UserID, player.UserName.value_or(""), text);
    ChatStore::Deliver(world, request.GroupID, message);
}

void OnSetChatMessageSeen(Session& session, const Protocol::SetChatMessageSeen& request) {
    World& world = session.GetWorld();
    const int userID = Me(session).UserID;
    if (!ChatStore::Find(world, userID, request.GroupID)) {
        return;
    }
    // Inbox messages are marked one by one through flags. Other groups keep a single mark for the
    // newest message seen, which MAX stops from moving back: after 40, a late report of 35 leaves
    // it at 40.
    if (request.GroupID == ChatStore::PublicInboxID || request.GroupID == ChatStore::PersonalInboxOf(userID)) {
        AddFlags(world, userID, request.MessageID, MessageFlags::Read);
        return;
    }
    world.Data.Run("INSERT INTO chat_seen (group_id, user_id, message_id) VALUES (?, ?, ?) ON CONFLICT (group_id, "
                   "user_id) DO UPDATE SET message_id = MAX(message_id, excluded.message_id)",
                   request.GroupID, userID, request.MessageID);
}

// Only the player's own inbox messages; each is given once.
void OnConsumeChatAttachments(Session& session, const Protocol::ConsumeChatAttachments& request) {
    World& world = session.GetWorld();
    const int userID = Me(session).UserID;
    if (request.GroupID != ChatStore::PublicInboxID && request.GroupID != ChatStore::PersonalInboxOf(userID)) {
        return;
    }
    // Stays empty when the inbox holds no such message, which differs from a message whose
    // attachments are empty: that one is still marked and answered.
    std::optional<std::string> packed;
    world.Data.ForEach(
        "SELECT attachments FROM chat_messages WHERE group_id = ? AND message_id = ?",
        [&](const Database::Row& row) { packed = row.Text(0); }, request.GroupID, request.MessageID);
    if (!packed ||
        HasFlag(static_cast<MessageFlags>(Flags(world, userID, request.MessageID)), MessageFlags::Consumed)) {
        return;
    }
    // Marked before anything is given, so that a repeated request ends at the check above and
    // cannot give the items a second time.
    AddFlags(world, userID, request.MessageID, MessageFlags::Consumed);
    Belongings belongings(session);
    for (const Zarn::Bytes& frame : ChatStore::UnpackAttachments(*packed)) {
        const Zarn::Message decoded = world.Serializer.Deserialize(frame);
        // Only items are given here. Links and guild invitations decode to other types and are
        // passed over, as are unknown items and counts of zero or less.
        if (const auto* item = decoded.As<Protocol::ChatAttachmentItem>()) {
            if (const Ptr<const ItemRow> row = session.Tables().Items.Find(item->ItemTypeID); row && item->Count > 0) {
                belongings.Give(*row, item->Count);
            }
        }
    }
    session.Send(Protocol::ChatAttachmentsConsumed{.GroupID = request.GroupID, .MessageID = request.MessageID});
}

// A player removes one of their own inbox messages, for themselves.
void OnRemoveChatMessage(Session& session, const Protocol::RemoveChatMessage& request) {
    const int userID = Me(session).UserID;
    // The message row stays, because the public inbox is shared; only this player's flag hides it
    // when the history is read.
    if (request.GroupID == ChatStore::PublicInboxID || request.GroupID == ChatStore::PersonalInboxOf(userID)) {
        AddFlags(session.GetWorld(), userID, request.MessageID, MessageFlags::Removed);
    }
}

// Blocks a known player other than oneself. The name is copied into the row as it is now, so the
// block list can be sent without looking the player up, and blocking again replaces the row with
// the current name.
void OnBlockPlayer(Session& session, const Protocol::BlockPlayer& request) {
    World& world = session.GetWorld();
    const Shared<Player> other = world.Players.Find(request.UserID);
    if (!other || request.UserID == Me(session).UserID) {
        return;
    }
    world.Data.Run("INSERT OR REPLACE INTO chat_blocks (user_id, blocked_id, blocked_name) VALUES (?, ?, ?)",
                   Me(session).UserID, request.UserID, other->UserName.value_or(""));
    session.Send(Protocol::PlayerBlocked{.UserID = request.UserID, .UserName = other->UserName});
}

// Answers only when a row was really deleted; unblocking somebody who was not blocked is silent.
void OnUnblockPlayer(Session& session, const Protocol::UnblockPlayer& request) {
    if (session.GetWorld().Data.Run("DELETE FROM chat_blocks WHERE user_id = ? AND blocked_id = ?", Me(session).UserID,
                                    request.UserID) > 0) {
        session.Send(Protocol::PlayerUnblocked{.UserID = request.UserID});
    }
}

// Finds the group that the two players share and sends it to both, so that the other side knows
// the group before a message arrives in it. A side that is not connected, or connected but not yet
// joined, is passed over.
void OnOpenPrivateChat(Session& session, const Protocol::OpenPrivateChat& request) {
    World& world = session.GetWorld();
    const int userID = Me(session).UserID;
    const Shared<Player> other = world.Players.Find(request.UserID);
    if (!other || request.UserID == userID) {
        return;
    }
    const int64_t groupID = ChatStore::PrivateGroupOf(world, userID, request.UserID);
    const Protocol::AddChatGroup add{.Group = MakeShared<Protocol::ChatGroup>(ChatStore::PrivateGroup(world, groupID))};
    for (const int member : {userID, request.UserID}) {
        if (const auto found = world.Sessions.find(member);
            found != world.Sessions.end() && found->second->IsJoined()) {
            found->second->Send(add);
        }
    }
}

void OnReportPlayer(Session& session, const Protocol::ReportPlayer& request) {
    session.GetWorld().Data.Run("INSERT INTO chat_reports (user_id, reported_id, reason, group_id, message_id, time) "
                                "VALUES (?, ?, ?, ?, ?, ?)",
                                Me(session).UserID, request.UserID, request.Reason, request.GroupID, request.MessageID,
                                Clock::UtcNow().Ticks);
}

// Now and then a bot says something where players are listening.
void BotsChat(World& world) {
    // When the next line is due; empty while nobody is connected. It is cleared when the last
    // session goes, so whoever comes next again waits a full interval of 45 seconds.
    static std::optional<DateTime> next;
    const DateTime now = Clock::UtcNow();
    // The first words come an interval after the first player arrives, not at once.
    if (world.Sessions.empty() || !next) {
        next = world.Sessions.empty() ? std::nullopt : std::optional(now + BotInterval);
        return;
    }
    if (now < *next) {
        return;
    }
    // Set before the bots are looked for, so that a world without bots is searched once an
    // interval and not on every tick.
    next = now + BotInterval;
    // The fixed seed gives the same run of picks in every process.
    static std::mt19937 random(7);
    std::vector<Shared<Player>> bots;
    world.Players.ForEach([&](Player& player) {
        if (player.IsBot && player.UserName) {
            bots.push_back(world.Players.Find(player.UserID));
        }
    });
    if (bots.empty()) {
        return;
    }
    const Shared<Player> bot = bots[random() % bots.size()];
    const std::string line = BotLines[random() % BotLines.size()];
    int64_t groupID = ChatStore::GlobalGroupID;
    // A bot in a guild speaks there about half the time and otherwise in the global group; one
    // without a guild always speaks in the global group. The second number is drawn only for a bot
    // in a guild.
    if (const std::optional<int64_t> guild =
            world.Data.Int("SELECT guild_id FROM members WHERE user_id = ?", bot->UserID);
        guild && random() % 2 == 0) {
        groupID = ChatStore::GuildChatOf(*guild);
    }
    ChatStore::Deliver(world, groupID, ChatStore::Post(world, groupID, bot->UserID, *bot->UserName, line));
}

// Attachments are kept as serialized messages, each in its own frame, which
// OnConsumeChatAttachments turns back into typed ones.
Zarn::Bytes Frame(World& world, const Zarn::Message& message) {
    return world.Serializer.Serialize(message);
}

// The news for everyone, posted once; and for each new player a greeting with a gift, a link and, when there is a
// guild to join, an invitation.
void PostWelcome(World& world, Player& player) {
    // Any message in the public inbox counts as the news being there already, so only the first
    // real player of a world causes the post.
    if (!world.Data.Int("SELECT 1 FROM chat_messages WHERE group_id = ?", ChatStore::PublicInboxID)) {
        ChatStore::Post(
            world, ChatStore::PublicInboxID, 0, "Pellmoor", "INBOX_WELCOME_TITLE\nINBOX_WELCOME_BODY",
            {Frame(world, Protocol::ChatAttachmentExternalLink{.Text = "INBOX_LINK_TEXT",
                                                               .URL = world.Sheets.Tables().Config->GameWebsiteURL})});
    }
    const GameTables& tables = world.Sheets.Tables();
    // The gift is only attached here. The 50 gems and 500 gold reach the player when the message
    // is consumed.
    std::vector<Zarn::Bytes> gift{
        Frame(world,
              Protocol::ChatAttachmentItem{.ItemTypeID = tables.WellKnown[CurrencyItemRow::Gem]->ID, .Count = 50}),
        Frame(world,
              Protocol::ChatAttachmentItem{.ItemTypeID = tables.WellKnown[CurrencyItemRow::Gold]->ID, .Count = 500}),
    };
    const int64_t inbox = ChatStore::PersonalInboxOf(player.UserID);
    ChatStore::Post(world, inbox, 0, "Pellmoor", "INBOX_GIFT_TITLE\nINBOX_GIFT_BODY", std::move(gift));
}

// The invitation waits for a join: the very first player of a world comes before its guilds do.
void InviteOnce(World& world, int userID) {
    constexpr std::string_view Text = "INBOX_INVITE_TITLE\nINBOX_INVITE_BODY";
    const int64_t inbox = ChatStore::PersonalInboxOf(userID);
    // The stored text itself tells whether the player was invited before, so changing it would
    // invite everyone without a guild once more. An invitation that the player removed still
    // counts, since removing only sets a flag. A player already in a guild gets none.
    if (world.Data.Int("SELECT 1 FROM chat_messages WHERE group_id = ? AND message = ?", inbox, std::string(Text)) ||
        world.Data.Int("SELECT 1 FROM members WHERE user_id = ?", userID)) {
        return;
    }
    // One that anybody may join at once.
    const std::optional<int64_t> guild = world.Data.Int(
        "SELECT guild_id FROM guilds WHERE join_mode = 0 AND rating_requirement = 0 AND (SELECT COUNT(*) FROM members "
        "WHERE members.guild_id = guilds.guild_id) < ? ORDER BY guild_id LIMIT 1",
        world.Sheets.Tables().GuildConfig->MaxSize);
    // With no such guild nothing is stored, and the next join tries again.
    if (guild) {
        ChatStore::Post(world, inbox, 0, "Pellmoor", std::string(Text),
                        {Frame(world, Protocol::ChatAttachmentGuildInvite{.GuildID = *guild})});
    }
}

} // namespace

void RegisterChat(Handlers& handlers) {
    handlers.OnNewPlayer.Subscribe([](World& world, Player& player) {
        if (!player.IsBot) {
            PostWelcome(world, player);
        }
    });
    // The invitation comes first so that it is already in the inbox when the groups are gathered
    // and sent.
    handlers.OnJoin.Subscribe([](Session& session) {
        if (!session.GetPlayer().IsBot) {
            InviteOnce(session.GetWorld(), session.GetPlayer().UserID);
        }
        SendGroups(session);
    });
    handlers.OnWorldTick.Subscribe(&BotsChat);
    handlers.On(&OnGetChatMessages);
    handlers.On(&OnSendChatMessage);
    handlers.On(&OnSetChatMessageSeen);
    handlers.On(&OnConsumeChatAttachments);
    handlers.On(&OnRemoveChatMessage);
    handlers.On(&OnBlockPlayer);
    handlers.On(&OnUnblockPlayer);
    handlers.On(&OnOpenPrivateChat);
    handlers.On(&OnReportPlayer);
}

} // namespace Server
