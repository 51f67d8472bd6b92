/*
 * Shows a rating, a signed change of it, or both, from values handed to Prepare or, for a label
 * that represents the player, from the account's profile on each rating change.
 */
#include "game/ui/social/profile/trophy_label.h"

#include "engine/ui/text.h"
#include "game/systems/account.h"
#include "platform/text/format.h"

std::string TrophyLabel::FormatDelta(float delta) {
    // From 3 upward in size the change is rounded to a whole number: 12.4 gives "+12", while -2.5
    // stays "-2.5" and 0 gives "+0".
    return Formatting::Format(std::abs(delta) >= 3 ? "{0:+0;-#}" : "{0:+0.#;-0.#}", delta);
}

void TrophyLabel::Prepare(std::optional<float> rating, std::optional<float> delta) {
    if (m_textTrophies) {
        m_textTrophies->Owner().SetActive(rating.has_value());
        ShowRating(rating.value_or(0));
    }
    if (m_textDelta) {
        // A missing change hides its text; a change of exactly 0 is shown in the neutral colour.
        const float change = delta.value_or(0);
        m_textDelta->Owner().SetActive(delta.has_value());
        m_textDelta->SetColor(change > 0 ? m_positiveColor : change < 0 ? m_negativeColor : m_neutralColor);
        m_textDelta->SetText(FormatDelta(change));
    }
}

void TrophyLabel::OnEnable() {
    if (m_representsPlayer) {
        Observe(Account::OnRatingChange, &TrophyLabel::Refresh);
        Refresh();
    }
}

void TrophyLabel::Refresh() {
    if (const auto profile = Account::Instance->Profile()) {
        ShowRating(profile->Rating);
    }
}

void TrophyLabel::ShowRating(float rating) {
    m_textTrophies->SetText(std::to_string(Math::Saturate(rating)));
}
