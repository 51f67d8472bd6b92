#include "game/ui/social/profile/player_labels.h"

#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/instance_system.h"
#include "game/systems/items/inventory.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/menu/home/floating_messages.h"
#include "game/ui/social/account/account_view.h"
#include "platform/text/format.h"
#include "platform/window.h"

std::optional<std::string> GuildNameOf(const Protocol::PlayerProfile& profile) {
    return profile.GuildInfo && profile.GuildInfo->Settings ? profile.GuildInfo->Settings->Name : std::nullopt;
}

void ShowGuildName(Text& text, const std::optional<std::string>& name) {
    text.Owner().SetActive(name.has_value());
    text.SetText(name.value_or(""));
}

std::string TrophyLabel::FormatDelta(float delta) {
    return Formatting::Format(std::abs(delta) >= 3 ? "{0:+0;-#}" : "{0:+0.#;-0.#}", delta);
}

void TrophyLabel::Prepare(std::optional<float> rating, std::optional<float> delta) {
    if (m_textTrophies) {
        m_textTrophies->Owner().SetActive(rating.has_value());
        m_textTrophies->SetText(std::to_string(Math::Saturate(rating.value_or(0))));
    }
    if (m_textDelta) {
        const float change = delta.value_or(0);
        m_textDelta->Owner().SetActive(delta.has_value());
        m_textDelta->SetColor(change > 0 ? m_positiveColor : change < 0 ? m_negativeColor : m_neutralColor);
        m_textDelta->SetText(FormatDelta(change));
    }
}

void TrophyLabel::OnEnable() {
    if (m_representsPlayer) {
        Observe(Account::OnRatingChange, &TrophyLabel::Refresh);
        Observe(InstanceSystem::OnInstanceJoined, &TrophyLabel::Refresh);
        Refresh();
    }
}

void TrophyLabel::Refresh() {
    if (const Shared<Protocol::PlayerProfile> profile = Account::Instance->Profile()) {
        Prepare(profile->Rating, std::nullopt);
    }
}

void XPLabel::OnClick() {
    Zarn::View::Create<AccountView>().Show();
}

void XPLabel::OnEnable() {
    Observe(Account::OnXPChange, &XPLabel::Refresh);
    Observe(InstanceSystem::OnInstanceJoined, &XPLabel::Refresh);
    Refresh();
}

void XPLabel::Refresh() {
    if (m_highlight) {
        m_highlight->SetActive(m_notification->Total() > 0);
    }
    const int total = std::max(Inventory::Instance->Count(CurrencyItemRow::Xp), 0);
    const PlayerLevelRow& level = *Account::GetLevelFromXP(static_cast<float>(total));
    const int gained = total - level.LowerBound;
    m_textLevel->SetText(std::to_string(level.Level));
    m_textXP->SetText(fmt::format("{0}/{1}", gained, level.ToNext));
    m_slider->SetMaxValue(static_cast<float>(level.ToNext));
    m_slider->SetValue(static_cast<float>(gained));
    m_notification->Owner().SetActive(m_clickable);
    m_button->SetInteractable(m_clickable);
}

void PlayerNameLabel::OnEnable() {
    Observe(Account::OnNameChange, &PlayerNameLabel::Refresh);
    Observe(InstanceSystem::OnInstanceJoined, &PlayerNameLabel::Refresh);
    Refresh();
}

void PlayerNameLabel::Refresh() {
    if (const Shared<Protocol::PlayerProfile> profile = Account::Instance->Profile()) {
        m_text->SetText(profile->UserName.value_or(""));
    }
}

void PlayerTagLabel::Prepare(const std::optional<std::string>& tag) {
    m_tag = tag.value_or("");
    m_text->SetText("#" + m_tag);
}

void PlayerTagLabel::OnClick() {
    Clipboard::SetText(m_tag);
    FloatingMessages::CreateMessage("MI_PLAYER_TAG_COPIED");
}
