#pragma once

#include "protocol/guilds.h"
#include "zarn/ui/view.h"

class GuildLabel;
class GuildMembersList;
class Text;

namespace Zarn {
class TextLocalizer;
}

// Any guild in full, with the way to join it, apply to it or withdraw an application.
class GuildInfoView : public Zarn::View {
public:
    Ref<Object> m_content;
    Ref<Object> m_loading;
    Ref<GuildLabel> m_guildLabel;
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Object> m_descriptionContent;
    Ref<Text> m_textDescription;
    Ref<GuildMembersList> m_membersList;
    Ref<Object> m_footerContent;
    Ref<Object> m_joinButton;
    Ref<Object> m_applyButton;
    Ref<Object> m_contentApplied;

    static constexpr int GuildPage = 4;

    // Each sends its request at once; the answer is heard once the view is enabled, so the view below stays shown.
    void Prepare(int64_t guildID);
    void Prepare(const std::string& guildTag, const std::string& inviteToken);
    void Prepare(const Protocol::Guilds::GuildInfo& info);
    void TryJoin();
    void CancelApplication();

protected:
    void OnEnable() override;

private:
    void Refresh(const Protocol::Guilds::GuildInfo& info);
    void Refresh();
    void Fetch();
    void Reset(std::string titleID);
    bool OnGetGuildResult(const Protocol::Guilds::GetGuildResult& result);
    void OnGuildError(const Protocol::Guilds::GuildError& error);
    void OnPlayerListChanged(int64_t guildID);
    void OnJoined();
    void OnAnswerLost();

    Shared<Protocol::Guilds::Guild> m_guild;
    std::optional<Protocol::Guilds::GuildInfo> m_guildInfo;
    std::optional<std::string> m_inviteToken;
    // The guild asked for; after a request by tag, the one that the first answer named.
    std::optional<int64_t> m_guildID;
    std::optional<std::string> m_guildTag;
};

// Turns app links of the kind "guild_invite" into an invited guild view.
class DeepLinkManager : public Component {
public:
    // Raised with each link that reaches the game: a launch argument, or the drive tool's link command.
    static inline Signal<const std::string&> OnLink;
    // A link of the launch, handled once the scene has started.
    static inline std::string LaunchLink;

    // The value of "param=" in the link: word characters up to the first that is none.
    static bool TryGetQueryParam(const std::string& url, const std::string& param, std::string& value);
    static void Handle(const std::string& url);

protected:
    void OnStart() override;
    void OnDestroy() override;
};

// Asks the player once to invite friends to the game, after certain campaign levels.
class InvitePlayersView : public Zarn::View {
public:
    static bool Request() { return s_request; }
    static void SetRequest(bool request) { s_request = request; }

    static void ShowIfRequested();
    void Invite();

private:
    static inline bool s_request = false;
};

// Shares a text as the phone's share sheet would. On this desktop it copies the text and says so in a toast.
namespace ShareSheet {
void Share(const std::string& text);
}
