/*
 * Shows a guild's members, lets the player act on one, and holds the views for inviting players
 * and for searching, editing or leaving. GuildMembersView decides whose guild is on show and hands
 * over to GuildMembersList, which makes one label per member. The own guild is read from
 * Guilds::Instance and kept current by its events, while another guild arrives as the answer to a
 * GetGuild request. Promoting, demoting and kicking only send a request; the list and labels
 * follow once the matching event comes in.
 */
#include "game/ui/social/guild/guild_members.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/game_data.h"
#include "game/data/rows/guild_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/social/guild/guild_activity.h"
#include "game/ui/social/guild/guild_creation_view.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_search_view.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/time/time_format.h"

namespace {

namespace Wire = Protocol::Guilds;
using RoleType = Wire::Member::RoleType;
using ButtonColor = CustomizableButton::Color;

// Gives 0 while there is no profile, so callers can compare the result with a member's number
// without a check of their own.
int OwnUserID() {
    const auto profile = Account::Instance->Profile();
    return profile ? profile->UserID : 0;
}

// The row's Name doubles as the localization ID of the role. A role without a row yields an empty
// ID instead of a dereference of end().
std::string RoleID(RoleType role) {
    const auto row = std::ranges::find_if(GameData::GuildRoles, [role](const auto& r) { return r->Role == role; });
    return row == GameData::GuildRoles.end() ? "" : (*row)->Name;
}

// The pattern comes from the localization data at run time, so fmt cannot check it while
// compiling: a translation whose placeholders don't fit the arguments throws here.
std::string Format(const std::string& id, const auto&... args) {
    return fmt::format(fmt::runtime(Zarn::Localization::Get(id)), args...);
}

// A role action's question. Cancel closes it; confirm sends and closes.
void Confirm(const std::string& title, const std::string& body, ButtonColor color, Action send) {
    // The dialog outlives this call, and its buttons run later. They may refer to the dialog
    // itself, but whatever send needs has to be held by value inside send.
    GenericDialog& dialog = GenericDialog::Create(title, body, true, "Views");
    dialog.AddButton(
        "MI_CANCEL", [&dialog] { dialog.Close(); }, ButtonColor::Orange);
    dialog.AddButton(
        "MI_CONFIRM",
        [&dialog, send = std::move(send)] {
            // Runs before Close, because send is stored in this button's own callback and should
            // not be needed once the dialog is going away.
            send();
            dialog.Close();
        },
        color);
    dialog.Show();
}

std::vector<Wire::Member> InMemberOrder(std::vector<Wire::Member> members) {
    // Role decides first and rating only between equal roles, both from high to low: a Leader
    // rated 100 stands above a Member rated 5000, and of two Members rated 10 and 30 the one with
    // 30 comes first. The comparison relies on the enum rising with rank.
    std::ranges::stable_sort(members, [](const Wire::Member& a, const Wire::Member& b) {
        return a.Role != b.Role ? a.Role > b.Role : a.Rating > b.Rating;
    });
    return members;
}

// Copies the members out of the shared records, so that sorting the result leaves the guild's own
// table alone. Without a guild the result is empty.
std::vector<Wire::Member> OwnMembers() {
    std::vector<Wire::Member> members;
    if (const auto guild = Guilds::Instance->Guild()) {
        for (const Shared<Wire::Member>& member : guild->Members.All()) {
            members.push_back(*member);
        }
    }
    return members;
}

} // namespace

// Steps one enum value down, which needs the roles to be numbered without gaps. Member is the
// bottom and has no previous role; the check keeps the cast from producing a value below it.
std::optional<RoleType> GuildMemberTooltip::PreviousRole(RoleType role) {
    return role == RoleType::Member ? std::nullopt : std::optional(static_cast<RoleType>(static_cast<int>(role) - 1));
}

// The counterpart at the top: Leader has no next role, and every other role moves up by one enum
// value.
std::optional<RoleType> GuildMemberTooltip::NextRole(RoleType role) {
    return role == RoleType::Leader ? std::nullopt : std::optional(static_cast<RoleType>(static_cast<int>(role) + 1));
}

std::string GuildMemberTooltip::RoleName(RoleType role) {
    return Zarn::Localization::Get(RoleID(role));
}

// Keeps a copy, which the actions and the change handler go on using after the caller's member is
// gone.
void GuildMemberTooltip::Prepare(const Wire::Member& member) {
    m_guildMember = member;
    Refresh();
}

// Repaints everything from m_guildMember and works out again what the player may do. Besides the
// member it depends on the player's own role at this moment.
void GuildMemberTooltip::Refresh() {
    m_textName->SetText(m_guildMember.Name.value_or(""));
    m_textRole->SetTextID(RoleID(m_guildMember.Role));
    const bool offline = m_guildMember.OnlineStatus == Wire::Member::OnlineStatusType::Offline;
    m_lastSeenContent->SetActive(offline);
    m_onlineIndicator->Prepare(m_guildMember.OnlineStatus);
    // The argument is the time passed since the last visit, not the moment itself. It is filled in
    // for online members too, whose block was hidden above.
    m_textLastSeen->SetTextAndArguments(
        "MI_LAST_SEEN_X",
        Zarn::UIUtils::FormatTime(Clock::UtcNow() - m_guildMember.LastSeen, Zarn::UIUtils::TimeFormat::SingleStamp));
    m_promotionButtons->SetActive(true);
    const std::optional<RoleType> own = Guilds::Instance->Role();
    const RoleType target = m_guildMember.Role;
    m_canDemote = m_canPromote = m_canKick = false;
    // Acting on someone takes at least Elder and a role no lower than the target's. A player
    // without a guild role fails the first test and keeps all three flags false.
    if (own && *own >= RoleType::Elder && *own >= target) {
        m_canDemote = target != RoleType::Leader && PreviousRole(target).has_value();
        const auto next = NextRole(target);
        // A promotion may reach the player's own role but not pass it. An Elder facing another
        // Elder can demote and kick but not promote, as the next role is above Elder; a Leader
        // facing that Elder can do all three.
        m_canPromote = next && *own >= *next;
        m_canKick = m_guildMember.UserID != OwnUserID();
    }
    // Demote and promote stay visible and only stop reacting, while the kick button disappears
    // altogether.
    Zarn::Extensions::SetInteractable(*m_buttonDemoteCanvas, m_canDemote, 0.4f);
    Zarn::Extensions::SetInteractable(*m_buttonPromoteCanvas, m_canPromote, 0.4f);
    m_buttonKick->SetActive(m_canKick);
}

// The role sent is worked out when the player confirms, from the member's role at that moment. The dialog outlives the
// tooltip, so it keeps the member's number rather than the tooltip.
void GuildMemberTooltip::Demote() {
    const auto previous = PreviousRole(m_guildMember.Role);
    if (!previous) {
        return;
    }
    const int userID = m_guildMember.UserID;
    Confirm("MI_DEMOTE", Format("MI_CONFIRM_DEMOTE", m_guildMember.Name.value_or(""), RoleName(*previous)),
            ButtonColor::Blue, [userID] {
                // Looks the member up again, since the guild may have changed while the question
                // was open. If the guild or the member is gone, or the member has meanwhile sunk
                // to Member, there is no role to send and confirming merely closes the dialog.
                const auto member =
                    Guilds::Instance->Guild() ? Guilds::Instance->Guild()->Members.Find(userID) : nullptr;
                if (const auto role = member ? PreviousRole(member->Role) : std::nullopt) {
                    Tell(Wire::SetMemberRole{.UserID = userID, .Role = *role});
                }
            });
}

void GuildMemberTooltip::Promote() {
    const auto next = NextRole(m_guildMember.Role);
    if (!next) {
        return;
    }
    const std::string name = m_guildMember.Name.value_or("");
    // A Leader who promotes someone to Leader gives up the post, so the question also names Elder.
    // Only the wording differs; the request sent is the same as for any promotion.
    const bool handOver = Guilds::Instance->Role() == RoleType::Leader && next == RoleType::Leader;
    const std::string body =
        handOver ? Format("MI_CONFIRM_PROMOTE_AS_LEADER", name, RoleName(RoleType::Leader), RoleName(RoleType::Elder))
                 : Format("MI_CONFIRM_PROMOTE", name, RoleName(*next));
    const int userID = m_guildMember.UserID;
    Confirm("MI_PROMOTE", body, ButtonColor::Blue, [userID] {
        const auto member = Guilds::Instance->Guild() ? Guilds::Instance->Guild()->Members.Find(userID) : nullptr;
        if (const auto role = member ? NextRole(member->Role) : std::nullopt) {
            Tell(Wire::SetMemberRole{.UserID = userID, .Role = *role});
        }
    });
}

// The tooltip goes away at once, while the question is still open. That works because the callback
// holds nothing but the member's number.
void GuildMemberTooltip::Kick() {
    const int userID = m_guildMember.UserID;
    Confirm("MI_KICK", Format("MI_CONFIRM_KICK", m_guildMember.Name.value_or("")), ButtonColor::Red,
            [userID] { Tell(Wire::RemoveMember{.UserID = userID}); });
    Remove();
}

void GuildMemberTooltip::ShowProfile() {
    Zarn::View::Open<ProfileView>(m_guildMember.UserID);
}

void GuildMemberTooltip::OnEnable() {
    Tooltip::OnEnable();
    // Keeps the open tooltip in step with its member: after a promotion the text, the flags and
    // the role used by the next question all come from the new record. Changes to other members
    // are ignored.
    Observe(Guilds::OnMemberChanged, [this](const Shared<Wire::Member>& member) {
        if (member->UserID == m_guildMember.UserID) {
            m_guildMember = *member;
            Refresh();
        }
    });
}

// Also called again by the change handler, so it must set every widget anew rather than assume a
// fresh label.
void GuildMemberLabel::Prepare(const Wire::Member& member, bool directToProfile) {
    m_guildMember = member;
    m_directToProfileOnClick = directToProfile;
    m_prepared = true;
    m_flag->Prepare(member.CountryCode);
    m_textPlayerName->SetText(member.Name.value_or(""));
    m_textRole->SetTextID(RoleID(member.Role));
    m_trophyLabel->Prepare(member.Rating);
    m_onlineLabel->Prepare(member.OnlineStatus);
    m_selfIndicator->SetActive(member.UserID == OwnUserID());
}

// Labels of another guild lead straight to the profile, since the role actions apply only to the
// own guild.
void GuildMemberLabel::OnClick() {
    if (m_directToProfileOnClick) {
        Zarn::View::Open<ProfileView>(m_guildMember.UserID);
        return;
    }
    auto& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(m_guildMember);
    tooltip.Show(Owner().Position());
}

void GuildMemberLabel::OnEnable() {
    Observe(Guilds::OnMemberChanged, [this](const Shared<Wire::Member>& member) {
        // Until Prepare has run, m_guildMember is a default record whose number means nothing,
        // hence m_prepared. Labels of another guild don't follow changes, so passing false below
        // keeps the label's mode as it was.
        if (m_prepared && member->UserID == m_guildMember.UserID && !m_directToProfileOnClick) {
            Prepare(*member, false);
        }
    });
}

void GuildMembersList::PrepareMyGuild() {
    // Set before Refresh, which reads it to choose what a click on the new labels does.
    m_myGuild = true;
    Refresh(OwnMembers());
    RefreshMyGuild();
}

void GuildMembersList::Prepare(std::vector<Wire::Member> members) {
    // Turns off the event handlers in OnEnable as well: this list is a snapshot and must not mix
    // with changes in the own guild.
    m_myGuild = false;
    Refresh(std::move(members));
    m_textMemberCount->SetArguments(static_cast<int>(m_memberParent->Children().size()),
                                    GameData::GuildConfig->MaxSize);
}

// Rebuilds all labels from nothing, already in order. The count is left to the callers, because
// the two modes take it from different places.
void GuildMembersList::Refresh(std::vector<Wire::Member> members) {
    m_memberParent->DestroyChildren();
    for (const Wire::Member& member : InMemberOrder(std::move(members))) {
        m_memberLabel.Instantiate(*m_memberParent).Prepare(member, !m_myGuild);
    }
}

// Brings the count and the order up to date without making labels, so it suits a change to a
// single member.
void GuildMembersList::RefreshMyGuild() {
    const auto guild = Guilds::Instance->Guild();
    m_textMemberCount->SetArguments(guild ? static_cast<int>(guild->Members.size()) : 0,
                                    GameData::GuildConfig->MaxSize);
    Sort();
}

void GuildMembersList::Sort() {
    // Ordered from the guild's current records rather than from the labels, whose copies may not
    // have taken in the latest change yet.
    const std::vector<Wire::Member> order = InMemberOrder(OwnMembers());
    // Walks a copy, as moving a child changes the parent's list during the loop.
    for (Object* child : std::vector(m_memberParent->Children())) {
        if (const GuildMemberLabel* label = child->Find<GuildMemberLabel>()) {
            const auto at = std::ranges::find(order, label->UserID(), &Wire::Member::UserID);
            // The index counts from 0 and the name from 1, so the third member in order sits at
            // index 2 and is called Member-3.
            child->SetSiblingIndex(static_cast<int>(at - order.begin()));
            // Named for the place, so that scripts and tutorials can point at one.
            child->SetName(fmt::format("Member-{}", at - order.begin() + 1));
        }
    }
}

void GuildMembersList::OnEnable() {
    // After joining an instance the guild data may be new as a whole, so the labels are built
    // again instead of adjusted.
    Observe(InstanceSystem::OnInstanceJoined, [this] {
        if (m_myGuild && Guilds::Instance->Guild()) {
            PrepareMyGuild();
        }
    });
    Observe(Guilds::OnMemberAdded, [this](const Shared<Wire::Member>& member) {
        if (m_myGuild) {
            // The new label is appended at the end; RefreshMyGuild then moves it to its place by
            // role and rating.
            m_memberLabel.Instantiate(*m_memberParent).Prepare(*member, false);
            RefreshMyGuild();
        }
    });
    Observe(Guilds::OnMemberChanged, [this](const auto&) {
        if (m_myGuild) {
            RefreshMyGuild();
        }
    });
    Observe(Guilds::OnMemberRemoved, [this](const Shared<Wire::Member>& member) {
        if (!m_myGuild) {
            return;
        }
        // A copy again, because destroying a child can alter the list being walked.
        for (Object* child : std::vector(m_memberParent->Children())) {
            if (const GuildMemberLabel* label = child->Find<GuildMemberLabel>();
                label && label->UserID() == member->UserID) {
                child->Destroy();
            }
        }
        RefreshMyGuild();
    });
}

void GuildMembersView::Prepare() {
    // An empty m_guildID marks the own guild for the whole class: the handlers in OnEnable go by
    // it.
    m_guildID.reset();
    m_loadingIndicator->SetActive(false);
    m_content->SetActive(true);
    m_membersList->PrepareMyGuild();
    PrepareOwnNavigator();
}

void GuildMembersView::Prepare(int64_t guildID) {
    m_guildID = guildID;
    m_loadingIndicator->SetActive(true);
    m_content->SetActive(false);
    // The tabs belong to managing the own guild, so they stay hidden here whatever the player's
    // role.
    PrepareNavigator(false);
    Ask(*this, Wire::GetGuild{.GuildID = guildID})
        .ShowWhileOut(m_loadingIndicator)
        .Until(&GuildMembersView::OnGuildResult, &GuildMembersView::OnGuildError);
}

// Other screens ask for guilds too: an answer about another guild, or one that arrives while another view is on top, is
// not this view's.
bool GuildMembersView::OnGuildResult(const Wire::GetGuildResult& result) {
    if (!result.Guild) {
        Close();
        return true;
    }
    // False tells the request that this was not the awaited answer. With guild 7 on show, a result
    // for guild 9 leaves the loading state as it is.
    if (!IsTopmost() || !m_guildID || result.Guild->GuildID != *m_guildID) {
        return false;
    }
    m_loadingIndicator->SetActive(false);
    m_content->SetActive(true);
    m_membersList->Prepare(result.Guild->Members);
    return true;
}

void GuildMembersView::PrepareOwnNavigator() {
    const auto role = Guilds::Instance->Role();
    // No role counts as too low, which hides the tabs and the activity button.
    PrepareNavigator(role && *role >= GameData::GuildConfig->ActivityViewMinPermissionRole);
}

void GuildMembersView::PrepareNavigator(bool visible) {
    m_buttonActivity->SetActive(visible);
    // This method runs again on every event that may change the player's rights, but the navigator
    // is prepared only once, and before a tab is selected.
    if (!m_navigator->Prepared()) {
        m_navigator->Prepare();
    }
    // Returns to the first tab only when the visibility really changes. A player reading the
    // applications is therefore not thrown back to the members by an event that leaves the rights
    // as they were.
    if (m_navigator->Owner().IsActive() != visible) {
        m_navigator->SetActiveView(*m_initialTab);
        m_navigator->Owner().SetActive(visible);
    }
}

void GuildMembersView::OpenInviteView() {
    Open<GuildInvitePlayersView>();
}

void GuildMembersView::OpenActivityView() {
    Open<GuildMemberActivityView>();
}

void GuildMembersView::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, [this] {
        if (m_guildID) {
            Prepare(*m_guildID);
        } else if (!Guilds::Instance->Guild()) {
            Close();
        } else {
            // Only the tabs need care here, since GuildMembersList observes the same event and
            // rebuilds itself.
            PrepareOwnNavigator();
        }
    });
    Observe(Guilds::OnLeft, [this](auto) {
        // A view of another guild stays open when the player leaves the own one.
        if (!m_guildID) {
            Close();
        }
    });
    Observe(Guilds::OnMemberChanged, [this](const Shared<Wire::Member>& member) {
        // A new role for the player can grant or take away the tabs while the view is open.
        if (!m_guildID && member->UserID == OwnUserID()) {
            PrepareOwnNavigator();
        }
    });
}

void GuildInvitePlayersView::InviteWithID() {
    Ask(*this, Wire::SendJoinInvite{.UserTag = m_idInputField->GetText()})
        .Until(&GuildInvitePlayersView::OnInviteResponse);
}

void GuildInvitePlayersView::CopyLink() {
    Ask(*this, Wire::CreateInviteLink{}).Until(&GuildInvitePlayersView::OnLinkCreated);
}

void GuildInvitePlayersView::OnEnable() {
    m_idInputField->SetText("");
}

// The result's own message is the game notifications' to show.
void GuildInvitePlayersView::OnInviteResponse(const Wire::SendJoinInviteResponse& response) {
    // A refused tag stays in the field, so the player can correct it instead of typing it again.
    if (response.Result == Wire::SendJoinInviteResponse::ResultCode::Ok) {
        m_idInputField->SetText("");
    }
}

void GuildInvitePlayersView::OnLinkCreated(const Wire::InviteLinkCreated& created) {
    ShareSheet::Share(created.URL.value_or(""));
}

void GuildOptionsView::Prepare() {
    HandleInput(true);
    const auto role = Guilds::Instance->Role();
    // Without a role the button keeps the state it had.
    if (role) {
        m_buttonSettings->SetActive(*role > RoleType::Veteran);
    }
}

void GuildOptionsView::OpenSearch() {
    OpenInstead<GuildSearchView>(false);
}

void GuildOptionsView::OpenGuildSettings() {
    if (const auto guild = Guilds::Instance->Guild()) {
        OpenInstead<GuildCreationView>(*guild);
    }
}

void GuildOptionsView::LeaveGuild() {
    const auto guild = Guilds::Instance->Guild();
    if (!guild) {
        return;
    }
    // A Leader can go only as the last member: with two members the prompt appears and nothing is
    // sent, with one the request goes out.
    if (Guilds::Instance->Role() == RoleType::Leader && guild->Members.size() > 1) {
        GenericDialog::Create("MI_LEAVE_GUILD", "MI_GUILD_LEADER_LEAVE_PROMPT", true, "Views").Show();
        return;
    }
    // Leaving is the kick request with the player's own number. The wait ends with the OnLeft
    // event or with an error, for which OnRefused does nothing.
    Ask(*this, Wire::RemoveMember{.UserID = OwnUserID()}).Or(Guilds::OnLeft).Until(&GuildOptionsView::OnRefused);
}
