#pragma once

#include "engine/scene/component.h"
#include "protocol/account.h"

class CountryFlag;
class Text;
class TrophyLabel;

// A player's name, flag, trophies and guild.
class PlayerProfileLabel : public Component {
public:
    Ref<Text> m_textPlayerName;
    Ref<CountryFlag> m_flag;
    Ref<TrophyLabel> m_trophyLabel;
    // Optional.
    Ref<Text> m_textGuildName;

    void Prepare(const Protocol::PlayerProfile& profile, std::optional<float> delta);
};

// A player with the cards that they bring to a battle.
class PlayerBattlePreviewLabel : public Component {
public:
    Ref<Object> m_cardParent;
    Ref<PlayerProfileLabel> m_playerProfileLabel;

    // An item that the game data lacks gets no card.
    void Prepare(const Protocol::PlayerProfile& playerProfile, const std::vector<Protocol::ItemLevelPair>& items);
};
