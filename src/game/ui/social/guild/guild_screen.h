#pragma once

#include "engine/scene/component.h"

class GuildLabel;
class Text;

namespace Zarn {
class TextLocalizer;
}

// The guild page: a way into guilds for a player in none, the hub for a member.
class GuildScreen : public Component {
public:
    Ref<Object> m_guildEntranceScreen;
    Ref<Object> m_guildHubScreen;

    void Refresh();
    // Bound to the page's activation.
    void OnActive();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

class GuildEntranceScreen : public Component {
public:
    Ref<Object> m_contentUnlocked;
    Ref<Object> m_contentLocked;
    Ref<Zarn::TextLocalizer> m_textXPLevelRequirement;

    void Refresh();
    void Join();
    void Create();

protected:
    void OnEnable() override;
};

class GuildHub : public Component {
public:
    Ref<GuildLabel> m_guildLabel;
    Ref<Zarn::TextLocalizer> m_textMembersOnline;
    Ref<Text> m_textMessage;
    Ref<Object> m_messageContent;

    void Prepare();
    void Refresh();

protected:
    void OnEnable() override;
};

class GuildHubButton : public Component {
public:
    enum class Type { Cards, Help, Inbox, Gift, Members, Options, Leaderboards };
    Type m_type = Type::Cards;

    void OnClick();
};
