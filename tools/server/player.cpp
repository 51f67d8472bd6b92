#include "server/player.h"

#include "zarn/protocol/codec/field_table.h"

namespace Server {

using namespace Zarn::FieldTable;

constinit const Zarn::MessageSchema Player::Schema{
    ClassOf<Player>("Server.Player"),
    NoOpcode,
    {
        Field<&Player::UserID>(1, "UserID"),
        Field<&Player::PublicKey>(2, "PublicKey"),
        Field<&Player::Settings>(3, "Settings"),
        Field<&Player::UserName>(4, "UserName"),
        Field<&Player::AppleID>(5, "AppleID"),
        Field<&Player::PlayGamesID>(6, "PlayGamesID"),
        Field<&Player::Rating>(7, "Rating"),
        Field<&Player::FurthestArenaIndex>(8, "FurthestArenaIndex"),
        Field<&Player::LastClaimedLevelReward>(9, "LastClaimedLevelReward"),
        Field<&Player::Items>(10, "Items"),
        Field<&Player::LastItemID>(11, "LastItemID"),
        Field<&Player::Generators>(12, "Generators"),
        Field<&Player::Transactions>(13, "Transactions"),
        Field<&Player::Tutorials>(14, "Tutorials"),
        Field<&Player::SeenBlocks>(15, "SeenBlocks"),
        Field<&Player::Campaigns>(16, "Campaigns"),
        Field<&Player::StartedLevel>(17, "StartedLevel"),
        Field<&Player::Match>(18, "Match"),
        Field<&Player::Battle>(19, "Battle"),
        Field<&Player::LastOpponent>(20, "LastOpponent"),
        Field<&Player::Offers>(21, "Offers"),
        Field<&Player::PendingOfferID>(22, "PendingOfferID"),
        Field<&Player::PendingSelection>(23, "PendingSelection"),
        Field<&Player::BattleLog>(150, "BattleLog"),
        Field<&Player::LastBattleLogID>(151, "LastBattleLogID"),
        Field<&Player::NextDefenceAt>(152, "NextDefenceAt"),
        Field<&Player::LiveEvents>(153, "LiveEvents"),
        Field<&Player::EventQuests>(154, "EventQuests"),
        Field<&Player::Minigames>(155, "Minigames"),
        Field<&Player::EventEpoch>(156, "EventEpoch"),
        Field<&Player::TriggeredEvents>(157, "TriggeredEvents"),
        Field<&Player::IsBot>(24, "IsBot"),
        Field<&Player::CountryCode>(25, "CountryCode"),
        Field<&Player::LastSeen>(26, "LastSeen"),
        Field<&Player::AllOffers>(27, "AllOffers"),
    },
};

} // namespace Server
