#pragma once

#include "engine/scene/template.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "protocol/guilds.h"

class CanvasGroup;
class CountryFlag;
class OnlineStatusLabel;
class Text;
class TrophyLabel;

namespace Zarn {
class TextLocalizer;
}

// A member's role, last visit and the role actions that the player's own role allows.
class GuildMemberTooltip : public Tooltip {
public:
    using RoleType = Protocol::Guilds::Member::RoleType;

    Ref<Text> m_textName;
    Ref<Zarn::TextLocalizer> m_textRole;
    Ref<Object> m_promotionButtons;
    Ref<CanvasGroup> m_buttonDemoteCanvas;
    Ref<CanvasGroup> m_buttonPromoteCanvas;
    Ref<Object> m_buttonKick;
    Ref<Object> m_lastSeenContent;
    Ref<Zarn::TextLocalizer> m_textLastSeen;
    Ref<OnlineStatusLabel> m_onlineIndicator;

    static std::optional<RoleType> PreviousRole(RoleType role);
    static std::optional<RoleType> NextRole(RoleType role);
    static std::string RoleName(RoleType role);

    void Prepare(const Protocol::Guilds::Member& member);
    void Refresh();
    void Demote();
    void Promote();
    void Kick();
    void ShowProfile();

    // What Refresh decided, for the tests.
    bool CanDemote() const { return m_canDemote; }
    bool CanPromote() const { return m_canPromote; }
    bool CanKick() const { return m_canKick; }

protected:
    void OnEnable() override;

private:
    Protocol::Guilds::Member m_guildMember;
    bool m_canDemote = false, m_canPromote = false, m_canKick = false;
};

class GuildMemberLabel : public Component {
public:
    Ref<CountryFlag> m_flag;
    Ref<Text> m_textPlayerName;
    Ref<Zarn::TextLocalizer> m_textRole;
    Ref<TrophyLabel> m_trophyLabel;
    Ref<OnlineStatusLabel> m_onlineLabel;
    Template<GuildMemberTooltip> m_tooltipPrefab;
    Ref<Object> m_selfIndicator;

    void Prepare(const Protocol::Guilds::Member& member, bool directToProfile);
    void OnClick();
    int UserID() const { return m_guildMember.UserID; }

protected:
    void OnEnable() override;

private:
    Protocol::Guilds::Member m_guildMember;
    bool m_directToProfileOnClick = false;
    bool m_prepared = false;
};

// Members by role, then by rating; equal ones keep the order in which they came.
class GuildMembersList : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textMemberCount;
    Ref<Object> m_memberParent;
    Template<GuildMemberLabel> m_memberLabel;

    void PrepareMyGuild();
    void Prepare(std::vector<Protocol::Guilds::Member> members);
    void RefreshMyGuild();

protected:
    void OnEnable() override;

private:
    void Refresh(std::vector<Protocol::Guilds::Member> members);
    void Sort();

    bool m_myGuild = false;
};

class GuildApplicationsList;
class GuildInvitesList;
class Tab;
class TabNavigator;

// A guild's members. In the own guild, the roles that manage it also find the applications, the invitations and the
// members' activity here.
class GuildMembersView : public Zarn::View {
public:
    Ref<Object> m_loadingIndicator;
    Ref<Object> m_content;
    Ref<GuildMembersList> m_membersList;
    Ref<GuildApplicationsList> m_applicationsList;
    Ref<GuildInvitesList> m_invitesList;
    // The bar of the members, applications and invitations tabs.
    Ref<TabNavigator> m_navigator;
    Ref<Object> m_buttonActivity;
    // Selected whenever the bar is shown or hidden.
    Ref<Tab> m_initialTab;

    // The own guild.
    void Prepare();
    // Another guild.
    void Prepare(int64_t guildID);
    void OpenInviteView();
    void OpenActivityView();

protected:
    void OnEnable() override;

private:
    void PrepareNavigator(bool visible);
    void PrepareOwnNavigator();
    bool OnGuildResult(const Protocol::Guilds::GetGuildResult& result);
    void OnGuildError(const Protocol::Guilds::GuildError&) {}

    std::optional<int64_t> m_guildID;
};

class InputField;

// Invites a player by tag, or makes a link to share.
class GuildInvitePlayersView : public BaseGuildView {
public:
    Ref<InputField> m_idInputField;

    void InviteWithID();
    void CopyLink();

protected:
    void OnEnable() override;

private:
    void OnInviteResponse(const Protocol::Guilds::SendJoinInviteResponse& response);
    void OnLinkCreated(const Protocol::Guilds::InviteLinkCreated& created);
};

// Search, the settings editor and leaving the guild.
class GuildOptionsView : public BaseGuildView {
public:
    Ref<Object> m_buttonSettings;

    void Prepare();
    void OpenSearch();
    void OpenGuildSettings();
    void LeaveGuild();

private:
    void OnRefused(const Protocol::Guilds::GuildError&) {}
};
