/*
 * Turns game events and server replies into messages for the player. Quests, offers, events, inbox
 * messages and most guild news go to the notification banner, while errors and changes that
 * concern the player personally become toasts. Handlers first filter out what should stay silent,
 * then look up names or icons and hand over the text. Donations take a longer path: they are
 * gathered per request and donor, and a routine announces the sum once they pause.
 */
#include "game/ui/menu/home/game_notification_listeners.h"

#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"
#include "game/systems/social/chats.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/home/game_notifications.h"
#include "platform/text/format.h"
#include "zarn/data/localization.h"
#include "zarn/net/connection.h"

namespace {

using Protocol::Guilds::DonationRequest;
using Protocol::Guilds::GuildError;
using Protocol::Guilds::HelpRequest;
using Protocol::Guilds::Member;
using Protocol::Guilds::SendJoinInviteResponse;

constexpr float BannerSeconds = 3;
// Three seconds, expressed in ticks.
constexpr TimeSpan DonationPause{3 * TimeSpan::TicksPerSecond};

template <class... Args>
std::string Localize(const std::string& textID, const Args&... arguments) {
    return Formatting::Format(Zarn::Localization::Get(textID), arguments...);
}

// An absent text shows nothing, which lets the Describe functions pass on a reason they do not
// know without a check at every call.
void Toast(const std::optional<std::string>& text) {
    if (text) {
        FloatingMessages::Instance->CreateMessage(*text);
    }
}

// Linear search for the first row whose column equals the value; null if there is none.
template <class Rows, class Row, class Value>
Ptr<const Row> FindRow(const Rows& rows, Value Row::*column, const Value& value) {
    const auto found = std::ranges::find(rows, value, [&](Ptr<const Row> row) { return (*row).*column; });
    return found != rows.end() ? *found : nullptr;
}

// False while no profile is loaded.
bool IsPlayer(int userID) {
    const auto profile = Account::Instance->Profile();
    return profile && profile->UserID == userID;
}

// Absent for anyone outside the player's guild.
std::optional<std::string> MemberName(int userID) {
    const Shared<Guild> guild = Guilds::Instance->Guild();
    const Shared<Member> member = guild ? guild->Members.Find(userID) : nullptr;
    // A member without a name yields an empty string, which still differs from the absent result
    // for a stranger.
    return member ? std::optional(member->Name.value_or("")) : std::nullopt;
}

std::string DailyLimitInArena() {
    const auto row = FindRow(GameData::GuildDonationArenaConfig, &GuildDonationArenaConfigRow::Arena,
                             Account::Instance->CurrentArena());
    // An arena without a row leaves the number in the message empty.
    return row ? std::to_string(row->DailyDonationLimit) : "";
}

// Returns a text identifier. A value outside the switch falls through to an absent result, so no
// toast appears.
std::optional<std::string> Describe(Protocol::MatchmakingError::ReasonType reason) {
    switch (reason) {
        using enum Protocol::MatchmakingError::ReasonType;
    case Shutdown: return "MI_MATCHMAKING_ERROR_SHUTDOWN";
    case NoOpponents: return "MI_MATCHMAKING_ERROR_NO_OPPONENTS";
    }
    return std::nullopt;
}

std::optional<std::string> Describe(SendJoinInviteResponse::ResultCode result) {
    switch (result) {
        using enum SendJoinInviteResponse::ResultCode;
    case Ok: return "MI_INVITE_SENT";
    case InvalidPlayer: return "MI_PLAYER_NOT_FOUND";
    case AlreadyInvited: return "MI_PLAYER_ALREADY_INVITED";
    case AlreadyInYourGuild: return "MI_PLAYER_ALREADY_IN_YOUR_GUILD";
    }
    return std::nullopt;
}

// Most reasons map to a bare identifier. The two donation limits are localized here instead,
// because their texts need a number filled in.
std::optional<std::string> Describe(const GuildError& error) {
    switch (error.Reason) {
        using enum GuildError::ReasonType;
    case InvalidGuild: return "MI_GUILD_ERROR_INVALID_GUILD";
    case GuildFull: return "MI_GUILD_ERROR_FULL";
    case InviteOnly: return "MI_GUILD_ERROR_INVITE_ONLY";
    case YouAlreadyInGuild: return "MI_GUILD_YOU_ALREADY_IN_GUILD";
    case PlayerAlreadyInGuild: return "MI_GUILD_PLAYER_ALREADY_IN_GUILD";
    case InvalidSettings: return "MI_GUILD_ERROR_INVALID_SETTINGS";
    case NameValidationFailed: return "MI_GUILD_ERROR_NAME_VALIDATION_FAILED";
    case DescriptionValidationFailed: return "MI_GUILD_ERROR_DESCRIPTION_VALIDATION_FAILED";
    case RatingRequirement: return "MI_GUILD_ERROR_RATING_REQUIREMENT";
    case DailyDonationLimit: return Localize("MI_GUILD_ERROR_DAILY_DONATION_LIMIT", DailyLimitInArena());
    case DonationLimit:
        // The limit comes with the error itself and is left blank if the server sent none.
        return Localize("MI_GUILD_ERROR_DONATION_LIMIT", error.Value ? std::to_string(*error.Value) : "");
    case InsufficientItems: return "MI_GUILD_ERROR_INSUFFICIENT_CARDS";
    case MaxRoles: return "MI_GUILD_ERROR_MAX_ROLES";
    case CanNotRequestDonations: return "MI_GUILD_ERROR_CAN_NOT_REQUEST_DONATIONS";
    }
    return std::nullopt;
}

} // namespace

void GameNotificationListeners::OnEnable() {
    Observe(Quests::OnUpdate, &GameNotificationListeners::OnQuestUpdate);
    Observe(Offers::OnAdd, &GameNotificationListeners::OnOfferAdd);
    Observe(Events::OnAdd, &GameNotificationListeners::OnEventAdd);
    Observe(MultiplayerBattles::OnMatchmakingError, &GameNotificationListeners::OnMatchmakingError);
    Observe(Chats::OnMessage, &GameNotificationListeners::OnChatMessage);
    Observe(Guilds::OnJoined, &GameNotificationListeners::OnGuildJoined);
    Observe(Guilds::OnLeft, &GameNotificationListeners::OnGuildLeft);
    Observe(Guilds::OnMemberAdded, &GameNotificationListeners::OnMemberAdded);
    Observe(Guilds::OnMemberRoleChanged, &GameNotificationListeners::OnMemberRoleChanged);
    Observe(Guilds::OnHelpRequestChanged, &GameNotificationListeners::OnHelpRequestChanged);
    Observe(Guilds::OnDonationRequestChanged, &GameNotificationListeners::OnDonationRequestChanged);
    // These two take messages straight from the connection; the message type in each handler's
    // signature tells which one it receives.
    Zarn::Connection::Listen(this, &GameNotificationListeners::OnSendJoinInviteResponse);
    Zarn::Connection::Listen(this, &GameNotificationListeners::OnGuildError);
}

void GameNotificationListeners::OnDisable() {
    // Connection listeners are registered for this object, so they are removed here; otherwise
    // enabling it again would register them a second time.
    Zarn::Connection::RemoveListeners(this);
}

void GameNotificationListeners::OnQuestUpdate(const Shared<Quest>& quest) {
    const Ptr<const QuestRow> data = quest->Data;
    // Only completed quests whose UI data asks for an in-game notice get through. The null checks
    // come first because the later conditions read through those pointers.
    if (!data || !data->UI || !data->UI->NotifyIngame || quest->State != Protocol::QuestState::Completed) {
        return;
    }
    std::optional<std::string> body;
    // The first objective stands for the whole quest, with its target count filled into the
    // description. A quest without objectives gets a banner with a title only.
    if (!data->Objectives.empty()) {
        body = Localize(data->Objectives[0]->Description, data->Objectives[0]->Count);
    }
    m_notifications->Enqueue("INGAME_NOTIF_QUEST_COMPLETED", body, data->UI->Icon, nullptr, BannerSeconds);
}

void GameNotificationListeners::OnOfferAdd(const Shared<Offer>& offer) {
    if (offer->UIData && offer->UIData->NotifyIngame) {
        m_notifications->Enqueue("INGAME_NOTIF_NEW_OFFER", offer->Name, offer->UIData->Icon, nullptr, BannerSeconds);
    }
}

void GameNotificationListeners::OnEventAdd(const Shared<Event>& event) {
    // An event without UI data is not announced, even if it asks for a notice.
    if (event->Data && event->Data->NotifyIngame && event->Data->EventUI) {
        m_notifications->Enqueue("INGAME_NOTIF_NEW_EVENT", event->Data->Title, nullptr, nullptr, BannerSeconds);
    }
}

void GameNotificationListeners::OnMatchmakingError(Protocol::MatchmakingError::ReasonType reason) {
    Toast(Describe(reason));
}

void GameNotificationListeners::OnSendJoinInviteResponse(const SendJoinInviteResponse& message) {
    Toast(Describe(message.Result));
}

void GameNotificationListeners::OnGuildError(const GuildError& message) {
    Toast(Describe(message));
}

void GameNotificationListeners::OnChatMessage(const Shared<ChatGroup>& group,
                                              const Shared<Protocol::ChatMessage>& message) {
    // Only the two inbox groups raise a banner; messages in other chats pass silently.
    if (group->TypeID() == ChatGroupRow::InboxPublic->ID || group->TypeID() == ChatGroupRow::InboxPersonal->ID) {
        const std::string text = message->Message.value_or("");
        // Keeps the first line only: "Hello\nWorld" becomes "Hello". Without a line break the
        // search gives npos, and substr then returns the whole text.
        m_notifications->Enqueue("INGAME_NOTIF_NEW_INBOX_MESSAGE", text.substr(0, text.find_first_of("\r\n")), nullptr,
                                 nullptr, BannerSeconds);
    }
}

void GameNotificationListeners::OnGuildJoined() {
    // Requires the guild and its settings to be in place already when the event is raised.
    const Protocol::Guilds::Settings& settings = *Guilds::Instance->Guild()->Settings;
    // An icon id without a row gives a banner without an icon.
    const auto icon = FindRow(GameData::GuildIcons, &GuildIconRow::ID, settings.IconID);
    m_notifications->Enqueue("MI_GUILD_JOINED", settings.Name, icon ? icon->Sprite : nullptr,
                             GameData::GuildConfig->GuildJoinNotificationSFX, BannerSeconds);
}

void GameNotificationListeners::OnGuildLeft(Protocol::Guilds::Left::ReasonType reason) {
    // Only being removed by others is reported. Any other reason for leaving stays silent.
    if (reason == Protocol::Guilds::Left::ReasonType::Remove) {
        Toast("MI_GUILD_KICKED");
    }
}

void GameNotificationListeners::OnMemberAdded(const Shared<Member>& member) {
    m_notifications->Enqueue(std::nullopt, Localize("INGAME_NOTIF_NEW_GUILD_MEMBER", member->Name.value_or("")),
                             nullptr, nullptr, BannerSeconds);
}

// Tells the player about a change to their own role; changes to other members are ignored, as is a
// role without a row.
void GameNotificationListeners::OnMemberRoleChanged(const Shared<Member>& member, Member::RoleType oldRole) {
    const auto role = FindRow(GameData::GuildRoles, &GuildRoleRow::Role, member->Role);
    if (role && IsPlayer(member->UserID)) {
        // Roles are compared by their enum values, so a higher value than before reads as a
        // promotion.
        Toast(Localize(oldRole < member->Role ? "MI_GUILD_PROMOTED" : "MI_GUILD_DEMOTED",
                       Zarn::Localization::Get(role->Name)));
    }
}

void GameNotificationListeners::OnHelpRequestChanged(const Shared<HelpRequest>& request, int sourceUserID) {
    const std::optional<std::string> helper = MemberName(sourceUserID);
    // Shown only if the request is the player's own and the helper is found in the guild.
    if (helper && IsPlayer(request->UserID)) {
        Toast(Localize("MI_X_HELPED_YOU", *helper));
    }
}

// Gathers donations to the player's own request, so that a donor who gives several times in a row
// causes one banner instead of many.
void GameNotificationListeners::OnDonationRequestChanged(const Shared<DonationRequest>& request, int donatorUserID,
                                                         int oldCount) {
    const std::optional<std::string> donator = MemberName(donatorUserID);
    if (!donator || !IsPlayer(request->UserID)) {
        return;
    }
    const DateTime now = ServerNow();
    // The request carries the running total, so the difference is what this donation added: from 2
    // to 5 gives 3.
    const int count = request->Count - oldCount;
    for (const Shared<DonateData>& pending : m_donations) {
        if (pending->Request == request && pending->Donator == *donator) {
            // Moving the timestamp restarts the pause for the routine already waiting on this
            // entry, so no second one is started. Gifts of 3 and then 1 within three seconds are
            // announced together as 4.
            pending->Timestamp = now;
            pending->Count += count;
            return;
        }
    }
    m_donations.push_back(MakeShared<DonateData>(DonateData{now, request, count, *donator}));
    StartRoutine(DonationSequence(m_donations.back()));
}

// Takes the shared pointer by value, so the entry outlives both the waits and its removal from the
// list.
Routine GameNotificationListeners::DonationSequence(Shared<DonateData> donation) {
    // Checked anew each frame because further donations push the timestamp forward. The banner
    // therefore comes three seconds after the last gift, not the first.
    while (ServerNow() < donation->Timestamp + DonationPause) {
        co_await NextFrame();
    }
    // Removed before the announcement, so a later gift from the same donor opens a new entry with
    // its own routine rather than adding to a finished one.
    std::erase(m_donations, donation);
    // If the item type is not in the game data, the entry is dropped without a banner.
    if (const Ptr<const ItemRow> item = GameData::Items.Find(donation->Request->ItemTypeID)) {
        const std::string body = Localize("INGAME_NOTIF_CARD_DONATION_RECEIVED_BODY", donation->Count,
                                          Zarn::Localization::Get(item->Name), donation->Donator);
        m_notifications->Enqueue("INGAME_NOTIF_CARD_DONATION_RECEIVED_TITLE", body, nullptr, nullptr, BannerSeconds);
    }
}
