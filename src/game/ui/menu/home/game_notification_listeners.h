/*
 * Declares the component that takes in quest, offer, event, matchmaking, guild and chat notices,
 * one private handler to each kind. It refers to GameNotifications, whose queue shows banners one
 * by one. Donations have their own path: a DonateData entry can sit in a shared list and be handed
 * to a routine that runs over time.
 */
#pragma once

#include "engine/scene/object.h"
#include "protocol/chat.h"
#include "protocol/guilds.h"
#include "protocol/matchmaking.h"

// These types appear here only behind pointers and references, so their names are enough. The
// protocol headers must be included whole, because a nested type such as Left::ReasonType cannot
// be declared ahead from outside its class.
class ChatGroup;
class GameNotifications;
struct Event;
struct Offer;
struct Quest;

// Turns what happens away from the current screen into banners and toasts.
class GameNotificationListeners : public Component {
public:
    Ref<GameNotifications> m_notifications;

private:
    // What one member has given to one of the player's requests in quick succession. It becomes a single banner.
    struct DonateData {
        DateTime Timestamp;
        Shared<Protocol::Guilds::DonationRequest> Request;
        int Count = 0;
        std::string Donator;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnQuestUpdate(const Shared<Quest>& quest);
    void OnOfferAdd(const Shared<Offer>& offer);
    void OnEventAdd(const Shared<Event>& event);
    void OnMatchmakingError(Protocol::MatchmakingError::ReasonType reason);
    void OnSendJoinInviteResponse(const Protocol::Guilds::SendJoinInviteResponse& message);
    void OnGuildError(const Protocol::Guilds::GuildError& message);
    void OnChatMessage(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& message);

    void OnGuildJoined();
    void OnGuildLeft(Protocol::Guilds::Left::ReasonType reason);
    void OnMemberAdded(const Shared<Protocol::Guilds::Member>& member);
    void OnMemberRoleChanged(const Shared<Protocol::Guilds::Member>& member,
                             Protocol::Guilds::Member::RoleType oldRole);
    void OnHelpRequestChanged(const Shared<Protocol::Guilds::HelpRequest>& request, int sourceUserID);
    void OnDonationRequestChanged(const Shared<Protocol::Guilds::DonationRequest>& request, int donatorUserID,
                                  int oldCount);
    // Takes the pointer by value, so the suspended routine owns a share of the entry. A reference
    // could dangle after the first wait.
    Routine DonationSequence(Shared<DonateData> donation);

    std::vector<Shared<DonateData>> m_donations;
};
