#pragma once

#include "engine/scene/component.h"
#include "protocol/guilds.h"

class ChatGroup;

// Marks what waits for the player in their guild: applications, others' requests and unclaimed gifts.
class GuildBadges : public Component {
public:
    static std::string GetNotificationPath(const Protocol::Guilds::JoinRequest& request);
    static std::string GetNotificationPath(const Protocol::Guilds::DonationRequest& request);
    static std::string GetNotificationPath(const Protocol::Guilds::HelpRequest& request);

private:
    void OnEnable() override;
};

// Shows each chat group's unseen count.
class ChatBadges : public Component {
    void OnEnable() override;
    void Refresh();
    void SetNotificationBadge(const Shared<ChatGroup>& group);
};
