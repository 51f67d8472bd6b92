/*
 * Fills the small labels for a player's name, guild, tag and online status. The labels for the
 * player's own name and guild observe the events that can change their text, then refresh once on
 * enable to pick up the present state. The rest show only what their caller hands them.
 */
#include "game/ui/social/profile/player_labels.h"

#include "engine/ui/text.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/systems/social/guilds.h"
#include "game/ui/menu/home/floating_messages.h"
#include "platform/window.h"

std::optional<std::string> GuildNameOf(const Protocol::PlayerProfile& profile) {
    // Gives no value when the player has no guild, and also when the guild info lacks settings or
    // a name; ShowGuildName then hides the text in each case.
    return profile.GuildInfo && profile.GuildInfo->Settings ? profile.GuildInfo->Settings->Name : std::nullopt;
}

void ShowGuildName(Text& text, const std::optional<std::string>& name) {
    text.Owner().SetActive(name.has_value());
    text.SetText(name.value_or(""));
}

void PlayerNameLabel::OnEnable() {
    Observe(Account::OnNameChange, &PlayerNameLabel::Refresh);
    Observe(InstanceSystem::OnInstanceJoined, &PlayerNameLabel::Refresh);
    Refresh();
}

void PlayerNameLabel::Refresh() {
    // Until there is a profile, the text stays as it was.
    if (const Shared<Protocol::PlayerProfile> profile = Account::Instance->Profile()) {
        m_text->SetText(profile->UserName.value_or(""));
    }
}

void PlayerGuildNameLabel::OnEnable() {
    Observe(InstanceSystem::OnInstanceJoined, &PlayerGuildNameLabel::Refresh);
    Observe(Guilds::OnJoined, &PlayerGuildNameLabel::Refresh);
    Observe(Guilds::OnLeft, &PlayerGuildNameLabel::Refresh);
    Observe(Guilds::OnGuildChanged, &PlayerGuildNameLabel::Refresh);
    Refresh();
}

void PlayerGuildNameLabel::Refresh() {
    const Shared<Guild> guild = Guilds::Instance->Guild();
    m_text->SetEnabled(static_cast<bool>(guild));
    m_text->SetText(guild && guild->Settings ? guild->Settings->Name.value_or("") : "");
}

void OnlineStatusLabel::Prepare(Protocol::Guilds::Member::OnlineStatusType status) {
    using enum Protocol::Guilds::Member::OnlineStatusType;
    m_online->SetActive(status == Online);
    m_playing->SetActive(status == Playing);
    m_offline->SetActive(status == Offline);
}

void PlayerTagLabel::Prepare(const std::optional<std::string>& tag) {
    // The tag is kept without the sign: "AB12" is shown as "#AB12", but a click copies "AB12".
    m_tag = tag.value_or("");
    m_text->SetText("#" + m_tag);
}

void PlayerTagLabel::OnClick() {
    Clipboard::SetText(m_tag);
    FloatingMessages::Instance->CreateMessage("MI_PLAYER_TAG_COPIED");
}
