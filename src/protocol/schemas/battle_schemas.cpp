/*
 * Builds the constant tables that describe the messages for matchmaking, campaigns, the battle log
 * and multiplayer battles. Each table ties a C++ type to its registered name, to an opcode or
 * NoOpcode, and to a list of fields given by member pointer, number and name. Types with an opcode
 * come first, grouped by module; those with NoOpcode follow and serve as parts of other messages.
 * No function runs here, so a struct member without an entry in its table is simply not described.
 */
#include "protocol/battle_log.h"
#include "protocol/battles.h"
#include "protocol/campaigns.h"
#include "protocol/matchmaking.h"
#include "protocol/opcode.h"
#include "zarn/protocol/codec/field_table.h"

namespace Protocol {

using namespace Zarn::FieldTable;
using Zarn::MessageSchema;
using Zarn::OpcodeAttribute;

// constinit makes the compiler reject a table that cannot be computed at compile time, so it is
// ready before any dynamic initialisation and other static objects may refer to it in any order.
// The empty braces mean no fields: the opcode is the whole request.
constinit const MessageSchema FindOpponent::Schema{
    ClassOf<FindOpponent>("Protocol.FindOpponent"), OpcodeAttribute(Opcode::Matchmaking, 0), {}};

// Matchmaking is 4 and forms the high byte, so number 1 gives opcode 0x0401. A Field entry takes a
// pointer to member, so renaming the member breaks the build, but the quoted name is separate text
// and must be changed by hand. Field numbers are written out, so moving a line does not renumber
// it.
constinit const MessageSchema OpponentFound::Schema{
    ClassOf<OpponentFound>("Protocol.OpponentFound"),
    OpcodeAttribute(Opcode::Matchmaking, 1),
    {
        Field<&OpponentFound::BattleStartsAt>(1, "BattleStartsAt"),
        Field<&OpponentFound::PreBattleDuration>(2, "PreBattleDuration"),
        Field<&OpponentFound::Profile>(3, "Profile"),
        Field<&OpponentFound::Items>(4, "Items"),
        Field<&OpponentFound::Defenders>(5, "Defenders"),
        Field<&OpponentFound::WinDelta>(6, "WinDelta"),
        Field<&OpponentFound::LoseDelta>(7, "LoseDelta"),
    },
};

// Carries no search id, so nothing in the message tells one search from another. The confirmation,
// MatchmakingCancelled, is just as empty and differs by its opcode, 0x0403 against 0x0402.
constinit const MessageSchema CancelMatchmaking::Schema{
    ClassOf<CancelMatchmaking>("Protocol.CancelMatchmaking"), OpcodeAttribute(Opcode::Matchmaking, 2), {}};

constinit const MessageSchema MatchmakingCancelled::Schema{
    ClassOf<MatchmakingCancelled>("Protocol.MatchmakingCancelled"), OpcodeAttribute(Opcode::Matchmaking, 3), {}};

// Has a Reason, which MatchmakingCancelled lacks, so a failed search can be told from a cancelled
// one and explained.
constinit const MessageSchema MatchmakingError::Schema{
    ClassOf<MatchmakingError>("Protocol.MatchmakingError"),
    OpcodeAttribute(Opcode::Matchmaking, 4),
    {Field<&MatchmakingError::Reason>(1, "Reason")},
};

// The list form. Campaign has an opcode of its own, 0x0801, so one campaign can also be sent
// without the list.
constinit const MessageSchema Campaigns::Schema{
    ClassOf<Campaigns>("Protocol.Campaigns"),
    OpcodeAttribute(Opcode::Campaigns, 0),
    {Field<&Campaigns::States>(1, "States")},
};

// CampaignID is number 4 here, but number 1 in the other campaign messages that carry it. Field
// numbers have meaning within one table, so they cannot be copied from one message to another.
constinit const MessageSchema Campaign::Schema{
    ClassOf<Campaign>("Protocol.Campaign"),
    OpcodeAttribute(Opcode::Campaigns, 1),
    {
        Field<&Campaign::TypeID>(1, "TypeID"),
        Field<&Campaign::LastCompleted>(2, "LastCompleted"),
        Field<&Campaign::Progress>(3, "Progress"),
        Field<&Campaign::CampaignID>(4, "CampaignID"),
        Field<&Campaign::EventID>(5, "EventID"),
        Field<&Campaign::Difficulty>(6, "Difficulty"),
        Field<&Campaign::ArenaID>(7, "ArenaID"),
        Field<&Campaign::TierIndex>(8, "TierIndex"),
        Field<&Campaign::InnerLevelIndex>(9, "InnerLevelIndex"),
    },
};

// Result is number 4 here and 5 in CampaignBattleResults, where 4 is Rewards. The first three
// fields do agree between the two.
constinit const MessageSchema EndCampaignLevel::Schema{
    ClassOf<EndCampaignLevel>("Protocol.EndCampaignLevel"),
    OpcodeAttribute(Opcode::Campaigns, 2),
    {
        Field<&EndCampaignLevel::CampaignID>(1, "CampaignID"),
        Field<&EndCampaignLevel::Level>(2, "Level"),
        Field<&EndCampaignLevel::Progress>(3, "Progress"),
        Field<&EndCampaignLevel::Result>(4, "Result"),
        Field<&EndCampaignLevel::InnerLevelIndex>(5, "InnerLevelIndex"),
        Field<&EndCampaignLevel::Statistics>(6, "Statistics"),
    },
};

constinit const MessageSchema CampaignBattleResults::Schema{
    ClassOf<CampaignBattleResults>("Protocol.CampaignBattleResults"),
    OpcodeAttribute(Opcode::Campaigns, 3),
    {
        Field<&CampaignBattleResults::CampaignID>(1, "CampaignID"),
        Field<&CampaignBattleResults::Level>(2, "Level"),
        Field<&CampaignBattleResults::Progress>(3, "Progress"),
        Field<&CampaignBattleResults::Rewards>(4, "Rewards"),
        Field<&CampaignBattleResults::Result>(5, "Result"),
    },
};

// Holds the fields of Campaign without TypeID and EventID, so an update cannot move a campaign to
// another type or event. The last four numbers are two lower than in Campaign: TierIndex is 6 here
// and 8 there.
constinit const MessageSchema UpdateCampaign::Schema{
    ClassOf<UpdateCampaign>("Protocol.UpdateCampaign"),
    OpcodeAttribute(Opcode::Campaigns, 4),
    {
        Field<&UpdateCampaign::CampaignID>(1, "CampaignID"),
        Field<&UpdateCampaign::LastCompleted>(2, "LastCompleted"),
        Field<&UpdateCampaign::Progress>(3, "Progress"),
        Field<&UpdateCampaign::Difficulty>(4, "Difficulty"),
        Field<&UpdateCampaign::ArenaID>(5, "ArenaID"),
        Field<&UpdateCampaign::TierIndex>(6, "TierIndex"),
        Field<&UpdateCampaign::InnerLevelIndex>(7, "InnerLevelIndex"),
    },
};

constinit const MessageSchema RemoveCampaign::Schema{
    ClassOf<RemoveCampaign>("Protocol.RemoveCampaign"),
    OpcodeAttribute(Opcode::Campaigns, 5),
    {Field<&RemoveCampaign::CampaignID>(1, "CampaignID")},
};

// Names the campaign and the inner level but no Level, unlike EndCampaignLevel, so the receiver
// has to take the level from the campaign's own state.
constinit const MessageSchema StartCampaignLevel::Schema{
    ClassOf<StartCampaignLevel>("Protocol.StartCampaignLevel"),
    OpcodeAttribute(Opcode::Campaigns, 6),
    {
        Field<&StartCampaignLevel::CampaignID>(1, "CampaignID"),
        Field<&StartCampaignLevel::InnerLevelIndex>(2, "InnerLevelIndex"),
    },
};

// Holds no replacement level: the sender can ask for a reroll but cannot choose its outcome.
constinit const MessageSchema RerollCampaignLevel::Schema{
    ClassOf<RerollCampaignLevel>("Protocol.RerollCampaignLevel"),
    OpcodeAttribute(Opcode::Campaigns, 7),
    {Field<&RerollCampaignLevel::CampaignID>(1, "CampaignID")},
};

// 255 is the highest number that fits in the low byte, giving 0x08FF. That keeps this message,
// marked Debug, well away from the ordinary numbers 0 to 7, which can grow without meeting it.
constinit const MessageSchema DebugSetCampaignProgress::Schema{
    ClassOf<DebugSetCampaignProgress>("Protocol.DebugSetCampaignProgress"),
    OpcodeAttribute(Opcode::Campaigns, 255, Debug),
    {
        Field<&DebugSetCampaignProgress::CampaignID>(1, "CampaignID"),
        Field<&DebugSetCampaignProgress::LastCompleted>(2, "LastCompleted"),
        Field<&DebugSetCampaignProgress::Progress>(3, "Progress"),
    },
};

// Opcode is a scoped enum, so Opcode::BattleLog does not clash with the struct of the same name.
constinit const MessageSchema BattleLog::Schema{
    ClassOf<BattleLog>("Protocol.BattleLog"),
    OpcodeAttribute(Opcode::BattleLog, 0),
    {Field<&BattleLog::Entries>(1, "Entries")},
};

// The two bounds are entry ids, not times, although BattleLogEntry has both an ID and a Timestamp.
constinit const MessageSchema GetBattleLog::Schema{
    ClassOf<GetBattleLog>("Protocol.GetBattleLog"),
    OpcodeAttribute(Opcode::BattleLog, 1),
    {
        Field<&GetBattleLog::Count>(1, "Count"),
        Field<&GetBattleLog::NewestID>(2, "NewestID"),
        Field<&GetBattleLog::OldestID>(3, "OldestID"),
    },
};

constinit const MessageSchema StartMultiplayerBattle::Schema{
    ClassOf<StartMultiplayerBattle>("Protocol.StartMultiplayerBattle"), OpcodeAttribute(Opcode::Battles, 0), {}};

// State is number 1 here and 2 in EndMultiplayerBattle, where Result comes first.
constinit const MessageSchema ReportMultiplayerBattleProgress::Schema{
    ClassOf<ReportMultiplayerBattleProgress>("Protocol.ReportMultiplayerBattleProgress"),
    OpcodeAttribute(Opcode::Battles, 1),
    {Field<&ReportMultiplayerBattleProgress::State>(1, "State")},
};

constinit const MessageSchema EndMultiplayerBattle::Schema{
    ClassOf<EndMultiplayerBattle>("Protocol.EndMultiplayerBattle"),
    OpcodeAttribute(Opcode::Battles, 2),
    {
        Field<&EndMultiplayerBattle::Result>(1, "Result"),
        Field<&EndMultiplayerBattle::State>(2, "State"),
        Field<&EndMultiplayerBattle::Statistics>(3, "Statistics"),
    },
};

// Field numbers go from 3 to 5, and 4 is not used in this table. Rewards and Result have to stay 5
// and 6: closing the gap would make a peer that holds the present table read one field as another.
constinit const MessageSchema MultiplayerBattleResults::Schema{
    ClassOf<MultiplayerBattleResults>("Protocol.MultiplayerBattleResults"),
    OpcodeAttribute(Opcode::Battles, 3),
    {
        Field<&MultiplayerBattleResults::Attacker>(1, "Attacker"),
        Field<&MultiplayerBattleResults::Defender>(2, "Defender"),
        Field<&MultiplayerBattleResults::Progress>(3, "Progress"),
        Field<&MultiplayerBattleResults::Rewards>(5, "Rewards"),
        Field<&MultiplayerBattleResults::Result>(6, "Result"),
    },
};

// There is no Result here, unlike in EndMultiplayerBattle; a forfeit reports just Progress.
constinit const MessageSchema ForfeitMultiplayerBattle::Schema{
    ClassOf<ForfeitMultiplayerBattle>("Protocol.ForfeitMultiplayerBattle"),
    OpcodeAttribute(Opcode::Battles, 4),
    {Field<&ForfeitMultiplayerBattle::Progress>(1, "Progress")},
};

// Has an opcode itself, while its nested types have tables further down with NoOpcode. Those need
// a surrounding message to say what they are.
constinit const MessageSchema BattleState::Schema{
    ClassOf<BattleState>("Protocol.BattleState"),
    OpcodeAttribute(Opcode::Battles, 5),
    {
        Field<&BattleState::Info>(1, "Info"),
        Field<&BattleState::Game>(2, "Game"),
    },
};

constinit const MessageSchema DefenderLayout::Schema{
    ClassOf<DefenderLayout>("Protocol.DefenderLayout"),
    OpcodeAttribute(Opcode::Battles, 6),
    {Field<&DefenderLayout::Defenders>(1, "Defenders")},
};

// With NoOpcode the type cannot be recognised on its own, so it has to travel inside a message
// whose field tells the reader what to expect.
constinit const MessageSchema Defender::Schema{
    ClassOf<Defender>("Protocol.Defender"),
    NoOpcode,
    {
        Field<&Defender::ID>(1, "ID"),
        Field<&Defender::Level>(2, "Level"),
        Field<&Defender::X>(3, "X"),
        Field<&Defender::Y>(4, "Y"),
    },
};

// RatingDelta stands beside Rating, so the change can be shown without knowing an earlier rating.
constinit const MessageSchema ResultPlayer::Schema{
    ClassOf<ResultPlayer>("Protocol.ResultPlayer"),
    NoOpcode,
    {
        Field<&ResultPlayer::UserName>(1, "UserName"),
        Field<&ResultPlayer::Rating>(2, "Rating"),
        Field<&ResultPlayer::RatingDelta>(3, "RatingDelta"),
        Field<&ResultPlayer::GuildName>(4, "GuildName"),
    },
};

constinit const MessageSchema BattleStatistics::Schema{
    ClassOf<BattleStatistics>("Protocol.BattleStatistics"),
    NoOpcode,
    {
        Field<&BattleStatistics::Spells>(1, "Spells"),
        Field<&BattleStatistics::Defenders>(2, "Defenders"),
    },
};

constinit const MessageSchema SpellStatistics::Schema{
    ClassOf<SpellStatistics>("Protocol.SpellStatistics"),
    NoOpcode,
    {
        Field<&SpellStatistics::TypeID>(1, "TypeID"),
        Field<&SpellStatistics::Level>(2, "Level"),
        Field<&SpellStatistics::Damage>(3, "Damage"),
        Field<&SpellStatistics::Count>(4, "Count"),
    },
};

// Damage is split into melee and projectile, where SpellStatistics has one Damage and a Count.
// Numbers 3 and 4 therefore mean different things in these two tables.
constinit const MessageSchema DefenderStatistics::Schema{
    ClassOf<DefenderStatistics>("Protocol.DefenderStatistics"),
    NoOpcode,
    {
        Field<&DefenderStatistics::TypeID>(1, "TypeID"),
        Field<&DefenderStatistics::Level>(2, "Level"),
        Field<&DefenderStatistics::MeleeDamage>(3, "MeleeDamage"),
        Field<&DefenderStatistics::ProjectileDamage>(4, "ProjectileDamage"),
    },
};

// The registered name joins outer and nested type with dots where C++ uses two colons. It is plain
// text, so renaming or moving the nested type does not update it.
constinit const MessageSchema BattleState::BattleInfo::Schema{
    ClassOf<BattleState::BattleInfo>("Protocol.BattleState.BattleInfo"),
    NoOpcode,
    {
        Field<&BattleState::BattleInfo::Opponent>(1, "Opponent"),
        Field<&BattleState::BattleInfo::Arena>(2, "Arena"),
        Field<&BattleState::BattleInfo::Duration>(3, "Duration"),
        Field<&BattleState::BattleInfo::EndsAt>(4, "EndsAt"),
    },
};

constinit const MessageSchema BattleState::PlayerState::Schema{
    ClassOf<BattleState::PlayerState>("Protocol.BattleState.PlayerState"),
    NoOpcode,
    {
        Field<&BattleState::PlayerState::Health>(1, "Health"),
        Field<&BattleState::PlayerState::Position>(2, "Position"),
    },
};

// TotalBlocks and DestroyedBlocks are fields of their own, not worked out from Blocks, so code
// that fills a GameState has to set them as well as the list.
constinit const MessageSchema BattleState::GameState::Schema{
    ClassOf<BattleState::GameState>("Protocol.BattleState.GameState"),
    NoOpcode,
    {
        Field<&BattleState::GameState::Player>(1, "Player"),
        Field<&BattleState::GameState::CurrentTurn>(2, "CurrentTurn"),
        Field<&BattleState::GameState::Blocks>(3, "Blocks"),
        Field<&BattleState::GameState::StageCount>(4, "StageCount"),
        Field<&BattleState::GameState::TotalBlocks>(5, "TotalBlocks"),
        Field<&BattleState::GameState::DestroyedBlocks>(6, "DestroyedBlocks"),
    },
};

// BuffState has its table after this one, which does no harm: the types are complete from the
// headers, so the order of the definitions in this namespace is free.
constinit const MessageSchema BattleState::BlockState::Schema{
    ClassOf<BattleState::BlockState>("Protocol.BattleState.BlockState"),
    NoOpcode,
    {
        Field<&BattleState::BlockState::ID>(1, "ID"),
        Field<&BattleState::BlockState::Level>(2, "Level"),
        Field<&BattleState::BlockState::X>(3, "X"),
        Field<&BattleState::BlockState::Y>(4, "Y"),
        Field<&BattleState::BlockState::Health>(5, "Health"),
        Field<&BattleState::BlockState::TurnCounter>(6, "TurnCounter"),
        Field<&BattleState::BlockState::Buffs>(7, "Buffs"),
    },
};

constinit const MessageSchema BattleState::BuffState::Schema{
    ClassOf<BattleState::BuffState>("Protocol.BattleState.BuffState"),
    NoOpcode,
    {
        Field<&BattleState::BuffState::Effect>(1, "Effect"),
        Field<&BattleState::BuffState::Value>(2, "Value"),
        Field<&BattleState::BuffState::Duration>(3, "Duration"),
    },
};

constinit const MessageSchema BattleLogPlayerEntry::Schema{
    ClassOf<BattleLogPlayerEntry>("Protocol.BattleLogPlayerEntry"),
    NoOpcode,
    {
        Field<&BattleLogPlayerEntry::Profile>(1, "Profile"),
        Field<&BattleLogPlayerEntry::RatingDelta>(2, "RatingDelta"),
        Field<&BattleLogPlayerEntry::Items>(3, "Items"),
    },
};

// Result and Progress appear once for the whole battle, while RatingDelta is kept per player in
// BattleLogPlayerEntry.
constinit const MessageSchema BattleLogEntry::Schema{
    ClassOf<BattleLogEntry>("Protocol.BattleLogEntry"),
    NoOpcode,
    {
        Field<&BattleLogEntry::ID>(1, "ID"),
        Field<&BattleLogEntry::Timestamp>(2, "Timestamp"),
        Field<&BattleLogEntry::Result>(3, "Result"),
        Field<&BattleLogEntry::Progress>(4, "Progress"),
        Field<&BattleLogEntry::Players>(5, "Players"),
    },
};

} // namespace Protocol
