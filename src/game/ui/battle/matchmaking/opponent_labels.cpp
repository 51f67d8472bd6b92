/*
 * Fills a player's profile label, and for a battle preview also rebuilds the cards beside it. The
 * preview passes the profile on without a trophy delta, then looks each item up in the game data.
 */
#include "game/ui/battle/matchmaking/opponent_labels.h"

#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/menu/cards/card.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"

void PlayerProfileLabel::Prepare(const Protocol::PlayerProfile& profile, std::optional<float> delta) {
    // The player may have changed their name since the server wrote this profile.
    const Protocol::PlayerProfile& own = *Account::Instance->Profile();
    // Only the name is taken from the account's own profile; rating, flag and guild still come
    // from the one passed in. A missing name becomes empty text.
    m_textPlayerName->SetText((profile.UserID == own.UserID ? own : profile).UserName.value_or(""));
    m_trophyLabel->Prepare(profile.Rating, delta);
    m_flag->Prepare(profile.CountryCode);
    if (m_textGuildName) {
        ShowGuildName(*m_textGuildName, GuildNameOf(profile));
    }
}

void PlayerBattlePreviewLabel::Prepare(const Protocol::PlayerProfile& playerProfile,
                                       const std::vector<Protocol::ItemLevelPair>& items) {
    m_playerProfileLabel->Prepare(playerProfile, std::nullopt);
    // The label is filled again for each new opponent, whose cards would otherwise join the
    // previous ones.
    m_cardParent->DestroyChildren();
    for (const Protocol::ItemLevelPair& item : items) {
        if (const Ptr<const ItemRow> row = GameData::Items.Find(item.TypeID)) {
            Card::Create(*m_cardParent).Prepare(row, item.Level, std::nullopt);
        }
    }
}
