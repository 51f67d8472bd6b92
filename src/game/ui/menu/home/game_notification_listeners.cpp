#include "game/ui/menu/home/game_notification_listeners.h"

#include "game/data/game_data.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/data/rows/quest_rows.h"
#include "game/data/rows/shop_rows.h"
#include "game/systems/account.h"
#include "game/systems/battles/multiplayer_battles.h"
#include "game/systems/live_ops/events.h"
#include "game/systems/live_ops/offers.h"
#include "game/systems/live_ops/quests.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/home/game_notifications.h"
#include "platform/text/format.h"
#include "zarn/data/localization.h"
#include "zarn/net/connection.h"

namespace {

using Protocol::Guilds::GuildError;
using Protocol::Guilds::SendJoinInviteResponse;

constexpr float BannerSeconds = 3;

template <class... Args>
std::string Localize(const std::string& textID, const Args&... arguments) {
    return Formatting::Format(Zarn::Localization::Get(textID), arguments...);
}

void Toast(const std::optional<std::string>& text) {
    if (text) {
        FloatingMessages::Instance->CreateMessage(*text);
    }
}

std::string DailyLimitInArena() {
    for (const Ptr<const GuildDonationArenaConfigRow> row : GameData::GuildDonationArenaConfig) {
        if (row->Arena == Account::Instance->CurrentArena()) {
            return std::to_string(row->DailyDonationLimit);
        }
    }
    return {};
}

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
    Zarn::Connection::Listen(this, &GameNotificationListeners::OnSendJoinInviteResponse);
    Zarn::Connection::Listen(this, &GameNotificationListeners::OnGuildError);
}

void GameNotificationListeners::OnDisable() {
    Zarn::Connection::RemoveListeners(this);
}

void GameNotificationListeners::OnQuestUpdate(const Shared<Quest>& quest) {
    const Ptr<const QuestRow> data = quest->Data;
    if (!data || !data->UI || !data->UI->NotifyIngame || quest->State != Protocol::QuestState::Completed) {
        return;
    }
    std::optional<std::string> body;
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
