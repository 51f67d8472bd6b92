/*
 * Lists the guild's open applications and the invitations it has sent, with a label for each that
 * can answer, withdraw or open the profile. Both lists work alike: Prepare builds all labels from
 * the guild's records, and the events for a single record then add or remove one label. The
 * buttons only send a request, and the label goes when the removal event arrives. Each list finds
 * that label through a map keyed by the record's address.
 */
#include "game/ui/social/guild/guild_requests.h"

#include "engine/ui/text.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/social/profile/profile_view.h"
#include "game/ui/social/profile/trophy_label.h"

namespace {

namespace Wire = Protocol::Guilds;

// The local date and time, short.
std::string ShortDateTime(DateTime time) {
    // Converted first, so that the date and the time below both belong to the player's time zone.
    const DateTime local = time.ToLocalTime();
    // Whole minutes since midnight, with seconds cut off: 14:05:59 gives 845, which is split into
    // 845 / 60 = 14 and 845 % 60 = 5 and shown as 14:05.
    const int64_t minutes = local.TimeOfDay().Ticks / TimeSpan::TicksPerMinute;
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", local.Year(), local.Month(), local.Day(), minutes / 60,
                       minutes % 60);
}

// Serves both kinds of label and record, which share no base class for this. It compiles because
// their members have the same names, so renaming one means renaming its twin.
template <class Label, class Entry>
void Show(Label& label, const Entry& entry) {
    label.m_textName->SetText(entry.UserName.value_or(""));
    label.m_flag->Prepare(entry.CountryCode);
    label.m_trophyLabel->Prepare(entry.Rating);
    label.m_textTimestamp->SetText(ShortDateTime(entry.Timestamp));
}

// Newest first; equal times keep their order.
template <class Record, class Table>
std::vector<Shared<Record>> NewestFirst(const Table& table) {
    // Copies the pointers, not the records, so the table keeps its order and the addresses used as
    // map keys stay the same.
    std::vector<Shared<Record>> records(table.All().begin(), table.All().end());
    std::ranges::stable_sort(records, std::greater<>{}, [](const Shared<Record>& r) { return r->Timestamp.Ticks; });
    return records;
}

} // namespace

void GuildApplicationLabel::Prepare(const Shared<Wire::JoinRequest>& request) {
    // Shares ownership, so the buttons can still read the user's number if the guild drops the
    // record first.
    m_request = request;
    Show(*this, *request);
}

void GuildApplicationLabel::Accept() {
    Tell(Wire::AcceptJoinRequest{.UserID = m_request->UserID});
}

void GuildApplicationLabel::Reject() {
    Tell(Wire::DeclineJoinRequest{.UserID = m_request->UserID});
}

void GuildApplicationLabel::ShowProfile() {
    Zarn::View::Open<ProfileView>(m_request->UserID);
}

void GuildInviteLabel::Prepare(const Shared<Wire::JoinInvite>& invite) {
    m_invite = invite;
    Show(*this, *invite);
}

// Withdraws the invitation rather than the label, which stays until OnJoinInviteRemoved.
void GuildInviteLabel::Remove() {
    Tell(Wire::CancelJoinInvite{.UserID = m_invite->UserID});
}

void GuildInviteLabel::ShowProfile() {
    Zarn::View::Open<ProfileView>(m_invite->UserID);
}

void GuildApplicationsList::Prepare() {
    // The map is emptied along with the labels; otherwise it would keep entries for records that
    // no longer have one.
    m_labels.clear();
    m_applicationParent->DestroyChildren();
    const auto guild = Guilds::Instance->Guild();
    if (guild) {
        for (const auto& request : NewestFirst<Wire::JoinRequest>(guild->JoinRequests)) {
            auto& label = m_applicationLabel.Instantiate(*m_applicationParent);
            label.Prepare(request);
            // The address is a fitting key because the label holds the record: it cannot be freed
            // and its address reused while the label exists.
            m_labels[request.Get()] = label;
        }
    }
    // Having no guild and having no applications look the same to the player.
    m_noContent->SetActive(!guild || guild->JoinRequests.size() == 0);
}

void GuildApplicationsList::OnEnable() {
    Observe(Guilds::OnJoinRequests, &GuildApplicationsList::Prepare);
    Observe(Guilds::OnJoinRequestAdded, [this](const Shared<Wire::JoinRequest>& request) {
        auto& label = m_applicationLabel.Instantiate(*m_applicationParent);
        label.Prepare(request);
        // Goes to the top without sorting, on the understanding that a request just added is the
        // newest.
        label.Owner().SetSiblingIndex(0);
        m_labels[request.Get()] = label;
        m_noContent->SetActive(false);
    });
    Observe(Guilds::OnJoinRequestRemoved, [this](const Shared<Wire::JoinRequest>& request) {
        if (const auto found = m_labels.find(request.Get()); found != m_labels.end()) {
            // The label may already be gone by the time the event arrives; the map entry is erased
            // either way.
            if (found->second) {
                found->second->Owner().Destroy();
            }
            m_labels.erase(found);
        }
        const auto guild = Guilds::Instance->Guild();
        m_noContent->SetActive(!guild || guild->JoinRequests.size() == 0);
    });
    if (Guilds::Instance->Guild()) {
        Prepare();
    }
}

// Runs on opening and again whenever OnJoinInvites reports the whole set, so it starts from an
// empty list each time.
void GuildInvitesList::Prepare() {
    m_labels.clear();
    m_inviteParent->DestroyChildren();
    const auto guild = Guilds::Instance->Guild();
    if (guild) {
        for (const auto& invite : NewestFirst<Wire::JoinInvite>(guild->JoinInvites)) {
            auto& label = m_inviteLabel.Instantiate(*m_inviteParent);
            label.Prepare(invite);
            m_labels[invite.Get()] = label;
        }
    }
    m_noContent->SetActive(!guild || guild->JoinInvites.size() == 0);
}

void GuildInvitesList::OnEnable() {
    Observe(Guilds::OnJoinInvites, &GuildInvitesList::Prepare);
    Observe(Guilds::OnJoinInviteAdded, [this](const Shared<Wire::JoinInvite>& invite) {
        auto& label = m_inviteLabel.Instantiate(*m_inviteParent);
        label.Prepare(invite);
        label.Owner().SetSiblingIndex(0);
        m_labels[invite.Get()] = label;
        m_noContent->SetActive(false);
    });
    Observe(Guilds::OnJoinInviteRemoved, [this](const Shared<Wire::JoinInvite>& invite) {
        // Found by identity: the event has to carry the very record that the label was made from,
        // and an equal copy would not match. An unknown record is passed over.
        if (const auto found = m_labels.find(invite.Get()); found != m_labels.end()) {
            if (found->second) {
                found->second->Owner().Destroy();
            }
            m_labels.erase(found);
        }
        const auto guild = Guilds::Instance->Guild();
        m_noContent->SetActive(!guild || guild->JoinInvites.size() == 0);
    });
    // Without a guild nothing is built yet, and the events above fill the list later.
    if (Guilds::Instance->Guild()) {
        Prepare();
    }
}
