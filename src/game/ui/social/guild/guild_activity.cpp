/*
 * Shows what the guild's current members have contributed since the last reset, and greys out
 * controls for members below a role. The list asks the server for the counts when it is enabled,
 * when an instance is joined from within a guild, and when its countdown runs out. The answer
 * rebuilds the rows, matching contributions to the local guild record by user ID. Sorting reorders
 * m_labels first and then copies that order to the scene, so the vector and the screen agree.
 */
#include "game/ui/social/guild/guild_activity.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/social/guild.h"
#include "game/systems/social/guilds.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/labels/stat_label.h"
#include "game/ui/social/guild/guild_members.h"
#include "zarn/ui/time/countdowns.h"

namespace {

namespace Wire = Protocol::Guilds;
using RoleType = Wire::Member::RoleType;

int OwnUserID() {
    const auto profile = Account::Instance->Profile();
    // 0 stands for no profile, so callers can compare or look up without a null check.
    return profile ? profile->UserID : 0;
}

std::string Count(int count) {
    return StatLabel::FormatNumberSuffix(static_cast<float>(count));
}

} // namespace

void GuildMemberActivityLabel::Prepare(const Shared<Wire::Member>& member,
                                       const Wire::MemberContribution& contribution) {
    m_member = member;
    m_contribution = contribution;
    m_flag->Prepare(member->CountryCode);
    m_textPlayerName->SetText(member->Name.value_or(""));
    m_selfIndicator->SetActive(member->UserID == OwnUserID());
    m_textDonations->SetText(Count(contribution.Donations));
    m_textHelps->SetText(Count(contribution.Helps));
    m_textKeys->SetText(Count(contribution.Keys));
    m_textShards->SetText(Count(contribution.Shards));
}

void GuildMemberActivityLabel::OnClick() {
    if (!m_member) {
        return;
    }
    auto& tooltip = m_tooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(*m_member);
    tooltip.Show(Owner().Position());
}

void GuildMemberActivityList::Fetch() {
    // A refusal runs an empty handler, so the rows already shown stay.
    Ask(*this, Wire::GetContributions{})
        .Until(&GuildMemberActivityList::OnContributions, &GuildMemberActivityList::OnRefused);
}

void GuildMemberActivityList::OnContributions(const Wire::Contributions& contributions) {
    m_labels.clear();
    m_memberParent->DestroyChildren();
    const DateTime resetsAt = contributions.ResetsAt;
    m_countdown->Prepare(resetsAt, Zarn::UIUtils::TimeFormat::DoubleStamp, [this, resetsAt] {
        if (m_refetchedAt != resetsAt) {
            // Marked before asking: if the answer still carries the same past time, the countdown
            // prepared with it finds the mark and does not ask in a loop.
            m_refetchedAt = resetsAt;
            Fetch();
        }
    });
    const auto guild = Guilds::Instance->Guild();
    if (!guild) {
        return;
    }
    for (const Wire::MemberContribution& contribution : contributions.Members) {
        // Those who have left since keep their counts on the server, but have no place here.
        if (const Shared<Wire::Member> member = guild->Members.Find(contribution.UserID)) {
            auto& label = m_memberLabel.Instantiate(*m_memberParent);
            label.Prepare(member, contribution);
            m_labels.emplace_back(label);
        }
    }
    // Applies the sort chosen earlier, so a refetch does not fall back to the server's order.
    ApplySort();
}

int GuildMemberActivityList::CountOf(const Wire::MemberContribution& contribution, SortType sort) {
    switch (sort) {
    case SortType::Helps: return contribution.Helps;
    case SortType::Keys: return contribution.Keys;
    case SortType::Shards: return contribution.Shards;
    case SortType::Donations:
    default: return contribution.Donations;
    }
}

void GuildMemberActivityList::ApplySort() {
    // Rows destroyed elsewhere leave empty Refs, and the comparator below dereferences both sides,
    // so they must go first.
    std::erase_if(m_labels, [](const Ref<GuildMemberActivityLabel>& label) { return !label; });
    std::ranges::stable_sort(m_labels, [sort = m_sort](const auto& a, const auto& b) {
        return CountOf(a->Contribution(), sort) > CountOf(b->Contribution(), sort);
    });
    // Turning the whole list round swaps ties too: A 5, B 3, C 3 becomes C 3, B 3, A 5.
    if (m_reverse) {
        std::ranges::reverse(m_labels);
    }
    for (size_t index = 0; index < m_labels.size(); ++index) {
        m_labels[index]->Owner().SetSiblingIndex(static_cast<int>(index));
    }
}

void GuildMemberActivityList::Sort(SortType sort) {
    // Must read m_sort before it is overwritten. From the initial Donations order, Donations
    // reverses, Donations again restores, and Helps then starts unreversed.
    m_reverse = sort == m_sort && !m_reverse;
    m_sort = sort;
    ApplySort();
}

void GuildMemberActivityList::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, [this] {
        if (Guilds::Instance->Guild()) {
            Fetch();
        }
    });
    Observe(Guilds::OnMemberRemoved, [this](const Shared<Wire::Member>& member) {
        const auto found = std::ranges::find_if(m_labels, [&member](const Ref<GuildMemberActivityLabel>& label) {
            return label && label->Member() == member;
        });
        if (found != m_labels.end()) {
            (*found)->Owner().Destroy();
            m_labels.erase(found);
        }
    });
    Fetch();
}

void ButtonGuildActivitySort::OnClick() {
    m_list->Sort(m_sort);
}

void RoleRestrictionLabel::Prepare() {
    const auto guild = Guilds::Instance->Guild();
    const auto member = guild ? guild->Members.Find(OwnUserID()) : nullptr;
    if (!member) {
        return;
    }
    // Relies on RoleType values rising with rank; a member of exactly m_role is not restricted.
    const bool restricted = member->Role < m_role;
    m_canvasGroup->SetInteractable(!restricted);
    m_canvasGroup->SetBlocksRaycasts(!restricted);
    m_canvasGroup->SetAlpha(restricted ? 0.2f : 1);
}

void RoleRestrictionLabel::OnEnable() {
    Prepare();
}
