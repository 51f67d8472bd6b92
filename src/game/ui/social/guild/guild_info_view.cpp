#include "game/ui/social/guild/guild_info_view.h"

#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/tutorial_rows.h"
#include "game/systems/social/guilds.h"
#include "game/systems/tutorials.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/menu/home/main_view.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "platform/text/unicode.h"
#include "platform/window.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/view_manager.h"

#include <unicode/uchar.h>

namespace Wire = Protocol::Guilds;

namespace {

// What a word character of a regular expression matches: letters, decimal digits, marks and the underscore.
bool IsWordCharacter(char32_t c) {
    const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
    return u_isalpha(static_cast<UChar32>(c)) || type == U_DECIMAL_DIGIT_NUMBER || type == U_NON_SPACING_MARK ||
           type == U_CONNECTOR_PUNCTUATION;
}

} // namespace

void GuildInfoView::Reset(std::string titleID) {
    m_textTitle->SetTextID(std::move(titleID));
    m_content->SetActive(false);
    m_loading->SetActive(true);
    m_guild = nullptr;
    m_guildInfo.reset();
    m_inviteToken.reset();
    m_guildTag.reset();
    m_guildID.reset();
}

void GuildInfoView::Prepare(int64_t guildID) {
    Reset("MI_GUILD_INFO");
    m_guildID = guildID;
    Fetch();
}

void GuildInfoView::Prepare(const std::string& guildTag, const std::string& inviteToken) {
    Reset("MI_INVITED");
    m_inviteToken = inviteToken;
    m_guildTag = guildTag;
    Fetch();
}

void GuildInfoView::Prepare(const Wire::GuildInfo& info) {
    Reset("MI_GUILD_INFO");
    m_guildID = info.GuildID;
    Refresh(info);
    Fetch();
}

// The answer is heard from the moment of asking, so a fast one is not lost before the view is enabled.
void GuildInfoView::Fetch() {
    Ask(*this, m_guildID ? Wire::GetGuild{.GuildID = m_guildID} : Wire::GetGuild{.GuildTag = m_guildTag})
        .ShowWhileOut(m_loading)
        .AtJoin(&GuildInfoView::Fetch)
        .Until(&GuildInfoView::OnGetGuildResult, &GuildInfoView::OnGuildError);
}

void GuildInfoView::Refresh(const Wire::GuildInfo& info) {
    m_guildInfo = info;
    m_guildLabel->Prepare(info, false);
    const std::string description = info.Settings ? info.Settings->Description.value_or("") : "";
    m_textDescription->SetText(description);
    m_descriptionContent->SetActive(!description.empty());
    Refresh();
}

void GuildInfoView::Refresh() {
    m_content->SetActive(true);
    m_loading->SetActive(!m_guild);
    std::vector<Wire::Member> members = m_guild ? m_guild->Members : std::vector<Wire::Member>{};
    m_membersList->Prepare(members);
    if (Guilds::Instance->Guild() || !m_guildInfo) {
        m_footerContent->SetActive(false);
        return;
    }
    const int64_t id = m_guildInfo->GuildID;
    const bool applied = Guilds::Instance->JoinRequests().contains(id);
    const auto mode = m_guildInfo->Settings ? m_guildInfo->Settings->JoinMode : Wire::Settings::JoinModeType::Open;
    bool join = false, apply = false, showApplied = false;
    if (m_inviteToken) {
        join = true;
    } else {
        const bool invited = Guilds::Instance->JoinInvites().contains(id);
        join = invited ||
               (m_guildInfo->MemberCount < m_guildInfo->MemberCountMax && mode == Wire::Settings::JoinModeType::Open);
        showApplied = applied && !join;
        apply = !applied && !join && mode != Wire::Settings::JoinModeType::Invite;
    }
    m_joinButton->SetActive(join);
    m_applyButton->SetActive(apply);
    m_contentApplied->SetActive(showApplied);
    m_footerContent->SetActive(applied || join || apply);
}

void GuildInfoView::TryJoin() {
    if (!m_guildInfo) {
        return;
    }
    if (m_inviteToken && Guilds::Instance->Guild()) {
        FloatingMessages::Instance->CreateMessage("MI_YOU_MUST_LEAVE_GUILD_BEFORE_JOIN");
        return;
    }
    Ask(*this, Wire::Join{.GuildID = m_guildInfo->GuildID, .InviteToken = m_inviteToken})
        .Or(Guilds::OnJoined)
        .Or(Guilds::OnPlayerJoinRequestAdded)
        .AtJoin(&GuildInfoView::OnAnswerLost)
        .Until(&GuildInfoView::OnGuildError);
}

void GuildInfoView::CancelApplication() {
    if (m_guildInfo) {
        Ask(*this, Wire::CancelJoinRequest{.GuildID = m_guildInfo->GuildID})
            .Or(Guilds::OnPlayerJoinRequestRemoved)
            .AtJoin(&GuildInfoView::OnAnswerLost)
            .Until(&GuildInfoView::OnGuildError);
    }
}

void GuildInfoView::OnEnable() {
    Observe(Guilds::OnJoined, &GuildInfoView::OnJoined);
    Observe(Guilds::OnLeft, [this](auto) { Refresh(); });
    Observe(Guilds::OnPlayerJoinRequestAdded, &GuildInfoView::OnPlayerListChanged);
    Observe(Guilds::OnPlayerJoinRequestRemoved, &GuildInfoView::OnPlayerListChanged);
    Observe(Guilds::OnPlayerJoinInviteAdded, &GuildInfoView::OnPlayerListChanged);
    Observe(Guilds::OnPlayerJoinInviteRemoved, &GuildInfoView::OnPlayerListChanged);
}

// Other screens ask for guilds too: an answer that arrives while another view is on top, or that is about another
// guild, is not this view's.
bool GuildInfoView::OnGetGuildResult(const Wire::GetGuildResult& result) {
    if (!IsTopmost()) {
        return false;
    }
    if (!result.Guild) {
        Close();
        return true;
    }
    if (m_guildID && result.Guild->GuildID != *m_guildID) {
        return false;
    }
    m_guildID = result.Guild->GuildID;
    m_guild = result.Guild;
    Refresh(Guilds::ToGuildInfo(*m_guild));
    return true;
}

void GuildInfoView::OnGuildError(const Wire::GuildError& error) {
    if (error.Reason == Wire::GuildError::ReasonType::InvalidGuild) {
        Close();
        return;
    }
    if (!m_guildID) {
        return;
    }
    m_content->SetActive(false);
    m_loading->SetActive(true);
    Fetch();
}

void GuildInfoView::OnPlayerListChanged(int64_t guildID) {
    if (m_guildID && guildID == *m_guildID) {
        m_content->SetActive(true);
        m_loading->SetActive(false);
        Fetch();
    }
}

// The join streams the player's guild and requests anew but raises none of the answers' events: a request that went
// through leads on as its answer would have, and otherwise the footer is built again from the fresh lists.
void GuildInfoView::OnAnswerLost() {
    if (Guilds::Instance->Guild()) {
        OnJoined();
    } else {
        Fetch();
    }
}

void GuildInfoView::OnJoined() {
    GetViewManager().PopUntil<MainView>();
    Zarn::View::Create<MainView>().m_snappingScroller->Select(GuildPage);
    Refresh();
}

bool DeepLinkManager::TryGetQueryParam(const std::string& url, const std::string& param, std::string& value) {
    // The first match of param + "=(\w+)" anywhere in the link, where a word character is one in the wider sense:
    // letters and digits of any script, and the underscore.
    const std::u32string text = Unicode::Decode(url);
    const std::u32string key = Unicode::Decode(param + "=");
    for (size_t at = text.find(key); at != std::u32string::npos; at = text.find(key, at + 1)) {
        size_t end = at + key.size();
        while (end < text.size() && IsWordCharacter(text[end])) {
            ++end;
        }
        if (end > at + key.size()) {
            value = Unicode::Encode(text.substr(at + key.size(), end - at - key.size()));
            return true;
        }
    }
    value.clear();
    return false;
}

void DeepLinkManager::Handle(const std::string& url) {
    const Ptr<const TutorialRow> last = GameData::Config->LastForcedTutorial;
    if ((last && !Tutorials::Instance->IsCompleted(last->ID)) || TutorialManager::InTutorial()) {
        return;
    }
    const std::string scheme = "://";
    const size_t start = url.find(scheme);
    if (start == std::string::npos) {
        return;
    }
    const size_t authorityStart = start + scheme.size();
    const size_t authorityEnd = url.find_first_of("/?#", authorityStart);
    if (url.substr(authorityStart, authorityEnd - authorityStart) != "guild_invite") {
        return;
    }
    std::string tag, token;
    if (TryGetQueryParam(url, "tag", tag) && TryGetQueryParam(url, "token", token)) {
        Zarn::View::Open<GuildInfoView>(tag, token);
    }
}

void DeepLinkManager::OnStart() {
    OnLink.Subscribe(this, &DeepLinkManager::Handle);
    if (!LaunchLink.empty()) {
        Handle(std::exchange(LaunchLink, {}));
    }
}

void DeepLinkManager::OnDestroy() {
    OnLink.Unsubscribe(this);
}

void InvitePlayersView::ShowIfRequested() {
    if (s_request) {
        s_request = false;
        Open<InvitePlayersView>();
    }
}

void InvitePlayersView::Invite() {
    ShareSheet::Share(GameData::Config->GameWebsiteURL);
}

void ShareSheet::Share(const std::string& text) {
    Clipboard::SetText(text);
    FloatingMessages::Instance->CreateMessage("MI_LINK_COPIED");
}
