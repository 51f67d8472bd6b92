#pragma once

#include "engine/scene/component.h"
#include "protocol/account.h"
#include "protocol/guilds.h"

class Text;

std::optional<std::string> GuildNameOf(const Protocol::PlayerProfile& profile);
// Hides the text's object when there is no guild.
void ShowGuildName(Text& text, const std::optional<std::string>& name);

// The player's own name.
class PlayerNameLabel : public Component {
public:
    Ref<Text> m_text;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

// The name of the player's own guild, and nothing outside one.
class PlayerGuildNameLabel : public Component {
public:
    Ref<Text> m_text;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

// Whether a guild's member is in the game.
class OnlineStatusLabel : public Component {
public:
    Ref<Object> m_online;
    Ref<Object> m_offline;
    Ref<Object> m_playing;

    void Prepare(Protocol::Guilds::Member::OnlineStatusType status);
};

// A player's tag, which a click copies.
class PlayerTagLabel : public Component {
public:
    Ref<Text> m_text;

    void Prepare(const std::optional<std::string>& tag);
    void OnClick();

private:
    std::string m_tag;
};
