#pragma once

#include "engine/scene/template.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "protocol/guilds.h"

class CanvasGroup;
class CountryFlag;
class GuildMemberTooltip;
class Text;

namespace Zarn {
class CountdownTimer;
}

// One member's counts since the last reset.
class GuildMemberActivityLabel : public Component {
public:
    Ref<CountryFlag> m_flag;
    Ref<Text> m_textPlayerName;
    Template<GuildMemberTooltip> m_tooltipPrefab;
    Ref<Object> m_selfIndicator;
    Ref<Text> m_textDonations;
    Ref<Text> m_textHelps;
    Ref<Text> m_textKeys;
    Ref<Text> m_textShards;

    void Prepare(const Shared<Protocol::Guilds::Member>& member,
                 const Protocol::Guilds::MemberContribution& contribution);
    void OnClick();

    const Shared<Protocol::Guilds::Member>& Member() const { return m_member; }
    const Protocol::Guilds::MemberContribution& Contribution() const { return m_contribution; }

private:
    Shared<Protocol::Guilds::Member> m_member;
    Protocol::Guilds::MemberContribution m_contribution;
};

// Every current member's contributions, sorted by one count, with the time left until the counts reset.
class GuildMemberActivityList : public Component {
public:
    enum class SortType { Donations = 0, Helps = 1, Keys = 2, Shards = 3 };

    Ref<Object> m_memberParent;
    Template<GuildMemberActivityLabel> m_memberLabel;
    Ref<Zarn::CountdownTimer> m_countdown;

    void Fetch();
    // The same sort again turns the order round; another one starts from the largest.
    void Sort(SortType sort);

    SortType CurrentSort() const { return m_sort; }
    bool Reversed() const { return m_reverse; }
    // In the order shown.
    const std::vector<Ref<GuildMemberActivityLabel>>& Labels() const { return m_labels; }

protected:
    void OnEnable() override;

private:
    void OnContributions(const Protocol::Guilds::Contributions& contributions);
    void OnRefused(const Protocol::Guilds::GuildError&) {}
    void ApplySort();
    static int CountOf(const Protocol::Guilds::MemberContribution& contribution, SortType sort);

    std::vector<Ref<GuildMemberActivityLabel>> m_labels;
    SortType m_sort = SortType::Donations;
    bool m_reverse = false;
    // The reset that has already asked for new counts, so that a late reset on the server's side asks only once.
    std::optional<DateTime> m_refetchedAt;
};

class ButtonGuildActivitySort : public Component {
public:
    GuildMemberActivityList::SortType m_sort = GuildMemberActivityList::SortType::Donations;
    Ref<GuildMemberActivityList> m_list;

    void OnClick();
};

class GuildMemberActivityView : public BaseGuildView {};

// Greys out a control for the members below a role. Outside a guild it leaves the control as it is.
class RoleRestrictionLabel : public Component {
public:
    Ref<CanvasGroup> m_canvasGroup;
    Protocol::Guilds::Member::RoleType m_role = Protocol::Guilds::Member::RoleType::Elder;

    void Prepare();

protected:
    void OnEnable() override;
};
