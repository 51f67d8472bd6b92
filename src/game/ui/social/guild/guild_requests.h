#pragma once

#include "engine/scene/template.h"
#include "protocol/guilds.h"

class CountryFlag;
class Text;
class TrophyLabel;

// One application to the guild, which an elder accepts or rejects. Nothing changes here until the server says so.
class GuildApplicationLabel : public Component {
public:
    Ref<Text> m_textTimestamp;
    Ref<Text> m_textName;
    Ref<CountryFlag> m_flag;
    Ref<TrophyLabel> m_trophyLabel;

    void Prepare(const Shared<Protocol::Guilds::JoinRequest>& request);
    void Accept();
    void Reject();
    void ShowProfile();

private:
    Shared<Protocol::Guilds::JoinRequest> m_request;
};

// One invitation that the guild has sent, which an elder can withdraw.
class GuildInviteLabel : public Component {
public:
    Ref<Text> m_textTimestamp;
    Ref<Text> m_textName;
    Ref<CountryFlag> m_flag;
    Ref<TrophyLabel> m_trophyLabel;

    void Prepare(const Shared<Protocol::Guilds::JoinInvite>& invite);
    void Remove();
    void ShowProfile();

private:
    Shared<Protocol::Guilds::JoinInvite> m_invite;
};

// The guild's applications, newest first; a new one goes to the top.
class GuildApplicationsList : public Component {
public:
    Ref<Object> m_noContent;
    Ref<Object> m_applicationParent;
    Template<GuildApplicationLabel> m_applicationLabel;

    void Prepare();

protected:
    void OnEnable() override;

private:
    std::map<const Protocol::Guilds::JoinRequest*, Ref<GuildApplicationLabel>> m_labels;
};

// The guild's invitations, newest first.
class GuildInvitesList : public Component {
public:
    Ref<Object> m_noContent;
    Ref<Object> m_inviteParent;
    Template<GuildInviteLabel> m_inviteLabel;

    void Prepare();

protected:
    void OnEnable() override;

private:
    std::map<const Protocol::Guilds::JoinInvite*, Ref<GuildInviteLabel>> m_labels;
};
