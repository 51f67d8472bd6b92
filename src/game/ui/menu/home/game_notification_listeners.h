#pragma once

#include "engine/scene/object.h"
#include "protocol/guilds.h"
#include "protocol/matchmaking.h"

class GameNotifications;
struct Event;
struct Offer;
struct Quest;

// Turns what happens away from the current screen into banners and toasts.
class GameNotificationListeners : public Component {
public:
    Ref<GameNotifications> m_notifications;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnQuestUpdate(const Shared<Quest>& quest);
    void OnOfferAdd(const Shared<Offer>& offer);
    void OnEventAdd(const Shared<Event>& event);
    void OnMatchmakingError(Protocol::MatchmakingError::ReasonType reason);
    void OnSendJoinInviteResponse(const Protocol::Guilds::SendJoinInviteResponse& message);
    void OnGuildError(const Protocol::Guilds::GuildError& message);
};
