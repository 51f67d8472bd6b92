/*
 * Declares the profile view, which moves from loading to filled content once the server answers.
 * The user ID given to Prepare decides which answers and invitation events the view accepts. The
 * footer has two states, inviting or already invited, and is hidden when the viewer may not
 * invite.
 */
#pragma once

#include "engine/scene/template.h"
#include "protocol/account.h"
#include "protocol/guilds.h"
#include "zarn/ui/view.h"

class CountryFlag;
class GuildLabel;
class PlayerTagLabel;
class ScrollView;
class Text;
class TrophyLabel;

namespace Zarn {
class TextLocalizer;
}

// A player's public profile, fetched from the server. A guild's officer can invite them from here.
class ProfileView : public Zarn::View {
public:
    Ref<Object> m_contentLoading;
    Ref<Object> m_contentDefault;
    Ref<ScrollView> m_scrollRect;
    Ref<Text> m_textUsername;
    Ref<PlayerTagLabel> m_playerTag;
    Ref<CountryFlag> m_flag;
    Ref<Text> m_textXPLevel;
    Ref<TrophyLabel> m_trophyLabel;
    Ref<GuildLabel> m_guildLabel;
    Ref<Object> m_attackDeckParent;
    Ref<Object> m_defenseDeckParent;
    Ref<Object> m_heroDeckParent;
    Ref<Object> m_gearDeckParent;
    Ref<Zarn::TextLocalizer> m_textAttackCount;
    Ref<Zarn::TextLocalizer> m_textAttackWins;
    Ref<Zarn::TextLocalizer> m_textAttackLosses;
    Ref<Zarn::TextLocalizer> m_textDefendCount;
    Ref<Zarn::TextLocalizer> m_textDefendWins;
    Ref<Zarn::TextLocalizer> m_textDefendLosses;
    // Fills the deck slots that are left over after the player's items.
    Template<> m_emptyCard;
    Ref<Object> m_footer;
    // While the footer is shown, exactly one of this and m_contentInvited is active.
    Ref<Object> m_buttonInviteToGuild;
    Ref<Object> m_contentInvited;

    static void Open(int userID);

    // Asks for the profile, which replaces the loading content when it comes.
    void Prepare(int userID);
    void InviteToGuild();
    void CancelInvite();

protected:
    void Pushed() override;
    void OnEnable() override;

private:
    void RequestProfile();
    // Returns false to turn down a profile that isn't for m_userID or comes while the view isn't
    // topmost.
    bool OnPlayerProfile(const Protocol::PlayerProfile& profile);
    void ShowStatistics();
    void RefreshFooter();
    void OnInviteChanged(const Shared<Protocol::Guilds::JoinInvite>& invite);
    bool Concerns(const Shared<Protocol::Guilds::JoinInvite>& invite) const;
    void OnInviteResponse(const Protocol::Guilds::SendJoinInviteResponse&);
    void OnGuildError(const Protocol::Guilds::GuildError&) {}

    // The last accepted profile. Between Prepare and the answer it can belong to a different
    // player than m_userID.
    Protocol::PlayerProfile m_profile;
    int m_userID = 0;
};
