/*
 * Supplies the static Schema tables for account, leaderboard, upgrade, loot box, tutorial and item
 * generator messages, followed by the smaller record types that have no opcode. A table joins a
 * class to a name string, an opcode entry and numbered member pointers, and it is constant data
 * that other code reads. Sub-numbers are distinct within an opcode and may repeat across opcodes,
 * so a message is identified by the pair, not by the sub-number alone. Field numbers are local to
 * a table, and some tables skip numbers, so an entry's position must not be taken for its number.
 */
#include "protocol/account.h"
#include "protocol/bundles.h"
#include "protocol/item_generators.h"
#include "protocol/items.h"
#include "protocol/leaderboards.h"
#include "protocol/loot_boxes.h"
#include "protocol/opcode.h"
#include "protocol/tutorials.h"
#include "protocol/upgrades.h"
#include "zarn/protocol/codec/field_table.h"

namespace Protocol {

using namespace Zarn::FieldTable;
using Zarn::MessageSchema;
using Zarn::OpcodeAttribute;

// constinit forces evaluation at compile time: an initializer that needs run-time work is rejected
// by the compiler instead of quietly becoming dynamic initialization. Readers can thus use the
// table even from other static constructors.
constinit const MessageSchema Account::Schema{
    ClassOf<Account>("Protocol.Account"),
    OpcodeAttribute(Opcode::Account, 0),
    {
        Field<&Account::Profile>(1, "Profile"),
        Field<&Account::Credentials>(2, "Credentials"),
        Field<&Account::LastClaimedLevelReward>(3, "LastClaimedLevelReward"),
        Field<&Account::Permissions>(4, "Permissions"),
    },
};

// The numbers jump from 9 (Statistics) to 11 (GuildInfo), so there are ten entries but the highest
// number is 11. Code that sizes or indexes by entry count would miss GuildInfo, and closing the
// gap would renumber it.
constinit const MessageSchema PlayerProfile::Schema{
    ClassOf<PlayerProfile>("Protocol.PlayerProfile"),
    OpcodeAttribute(Opcode::Account, 1),
    {
        Field<&PlayerProfile::UserID>(1, "UserID"),
        Field<&PlayerProfile::UserName>(2, "UserName"),
        Field<&PlayerProfile::CountryCode>(3, "CountryCode"),
        Field<&PlayerProfile::Rating>(4, "Rating"),
        Field<&PlayerProfile::XP>(5, "XP"),
        Field<&PlayerProfile::Items>(6, "Items"),
        Field<&PlayerProfile::IsBot>(7, "IsBot"),
        Field<&PlayerProfile::PlayerTag>(8, "PlayerTag"),
        Field<&PlayerProfile::Statistics>(9, "Statistics"),
        Field<&PlayerProfile::GuildInfo>(11, "GuildInfo"),
    },
};

constinit const MessageSchema SetUserName::Schema{
    ClassOf<SetUserName>("Protocol.SetUserName"),
    OpcodeAttribute(Opcode::Account, 2),
    {Field<&SetUserName::UserName>(1, "UserName")},
};

// UserName keeps number 1, as in SetUserName, and Status is added as 2, so the status travels
// together with a name.
constinit const MessageSchema SetUserNameResponse::Schema{
    ClassOf<SetUserNameResponse>("Protocol.SetUserNameResponse"),
    OpcodeAttribute(Opcode::Account, 3),
    {
        Field<&SetUserNameResponse::UserName>(1, "UserName"),
        Field<&SetUserNameResponse::Status>(2, "Status"),
    },
};

// Asks by UserID alone, the same member that PlayerProfile lists first, which lets a profile be
// matched to the request.
constinit const MessageSchema GetPlayerProfile::Schema{
    ClassOf<GetPlayerProfile>("Protocol.GetPlayerProfile"),
    OpcodeAttribute(Opcode::Account, 4),
    {Field<&GetPlayerProfile::UserID>(1, "UserID")},
};

constinit const MessageSchema ArenaReached::Schema{
    ClassOf<ArenaReached>("Protocol.ArenaReached"),
    OpcodeAttribute(Opcode::Account, 5),
    {Field<&ArenaReached::ID>(1, "ID")},
};

// Holds one Rating value and no user or previous rating, so a difference can only be computed
// against a rating kept elsewhere.
constinit const MessageSchema RatingChange::Schema{
    ClassOf<RatingChange>("Protocol.RatingChange"),
    OpcodeAttribute(Opcode::Account, 6),
    {Field<&RatingChange::Rating>(1, "Rating")},
};

// No fields follow the opcode, so the message does not say which level is meant. Account lists
// LastClaimedLevelReward, the related value on the account side.
constinit const MessageSchema ClaimPlayerLevelReward::Schema{
    ClassOf<ClaimPlayerLevelReward>("Protocol.ClaimPlayerLevelReward"), OpcodeAttribute(Opcode::Account, 7), {}};

// The field list matches RatingChange exactly (Rating as 1). Only the opcode entry tells them
// apart: 6 there, 255 with the Debug flag here.
constinit const MessageSchema DebugSetRating::Schema{
    ClassOf<DebugSetRating>("Protocol.DebugSetRating"),
    OpcodeAttribute(Opcode::Account, 255, Debug),
    {Field<&DebugSetRating::Rating>(1, "Rating")},
};

// Type and Scope are listed alongside Entries, and GetLeaderboard gives them the same numbers, 1
// and 2. A result can therefore be matched to the request that named that pair.
constinit const MessageSchema Leaderboard::Schema{
    ClassOf<Leaderboard>("Protocol.Leaderboard"),
    OpcodeAttribute(Opcode::Leaderboards, 0),
    {
        Field<&Leaderboard::Type>(1, "Type"),
        Field<&Leaderboard::Scope>(2, "Scope"),
        Field<&Leaderboard::Entries>(3, "Entries"),
    },
};

constinit const MessageSchema GetLeaderboard::Schema{
    ClassOf<GetLeaderboard>("Protocol.GetLeaderboard"),
    OpcodeAttribute(Opcode::Leaderboards, 1),
    {
        Field<&GetLeaderboard::Type>(1, "Type"),
        Field<&GetLeaderboard::Scope>(2, "Scope"),
    },
};

// Number 2 is skipped: Entries is 3, as in Leaderboard, where 2 is Scope. There is no Scope member
// in this table, and renumbering Entries to 2 would break the agreement with Leaderboard.
constinit const MessageSchema GuildLeaderboard::Schema{
    ClassOf<GuildLeaderboard>("Protocol.GuildLeaderboard"),
    OpcodeAttribute(Opcode::Leaderboards, 2),
    {
        Field<&GuildLeaderboard::Type>(1, "Type"),
        Field<&GuildLeaderboard::Entries>(3, "Entries"),
    },
};

constinit const MessageSchema GetGuildLeaderboard::Schema{
    ClassOf<GetGuildLeaderboard>("Protocol.GetGuildLeaderboard"),
    OpcodeAttribute(Opcode::Leaderboards, 3),
    {Field<&GetGuildLeaderboard::Type>(1, "Type")},
};

// Identified by EventID in place of Type and Scope, and Entries is 2 here, not 3 as in the two
// tables above that hold entries.
constinit const MessageSchema EventLeaderboard::Schema{
    ClassOf<EventLeaderboard>("Protocol.EventLeaderboard"),
    OpcodeAttribute(Opcode::Leaderboards, 4),
    {
        Field<&EventLeaderboard::EventID>(1, "EventID"),
        Field<&EventLeaderboard::Entries>(2, "Entries"),
    },
};

// IncludePlayer and Count exist only on the request, so a reader of EventLeaderboard cannot tell
// from its fields which options were asked for.
constinit const MessageSchema GetEventLeaderboard::Schema{
    ClassOf<GetEventLeaderboard>("Protocol.GetEventLeaderboard"),
    OpcodeAttribute(Opcode::Leaderboards, 5),
    {
        Field<&GetEventLeaderboard::EventID>(1, "EventID"),
        Field<&GetEventLeaderboard::IncludePlayer>(2, "IncludePlayer"),
        Field<&GetEventLeaderboard::Count>(3, "Count"),
    },
};

constinit const MessageSchema UpgradeStates::Schema{
    ClassOf<UpgradeStates>("Protocol.UpgradeStates"),
    OpcodeAttribute(Opcode::Upgrades, 0),
    {Field<&UpgradeStates::Upgrades>(1, "Upgrades")},
};

// CompletesAt is the sole time member; no start time or duration is listed, so progress as a
// fraction cannot be derived from this record alone.
constinit const MessageSchema UpgradeState::Schema{
    ClassOf<UpgradeState>("Protocol.UpgradeState"),
    OpcodeAttribute(Opcode::Upgrades, 1),
    {
        Field<&UpgradeState::ID>(1, "ID"),
        Field<&UpgradeState::Level>(2, "Level"),
        Field<&UpgradeState::CompletesAt>(3, "CompletesAt"),
    },
};

constinit const MessageSchema StartUpgrade::Schema{
    ClassOf<StartUpgrade>("Protocol.StartUpgrade"),
    OpcodeAttribute(Opcode::Upgrades, 2),
    {Field<&StartUpgrade::ID>(1, "ID")},
};

// ID and TypeID are separate members: ID is the one shared with StartUpgrade and UpgradeState,
// while TypeID comes paired with Count.
constinit const MessageSchema HurryUpgrade::Schema{
    ClassOf<HurryUpgrade>("Protocol.HurryUpgrade"),
    OpcodeAttribute(Opcode::Upgrades, 3),
    {
        Field<&HurryUpgrade::ID>(1, "ID"),
        Field<&HurryUpgrade::TypeID>(2, "TypeID"),
        Field<&HurryUpgrade::Count>(3, "Count"),
    },
};

// Selections sits beside the ItemID of the box, so the choices arrive in the same message as the
// request to open it.
constinit const MessageSchema OpenLootBox::Schema{
    ClassOf<OpenLootBox>("Protocol.OpenLootBox"),
    OpcodeAttribute(Opcode::LootBoxes, 0),
    {
        Field<&OpenLootBox::ItemID>(1, "ItemID"),
        Field<&OpenLootBox::Selections>(2, "Selections"),
    },
};

// Repeats ItemID as number 1, so a result can be tied to the box named in OpenLootBox. Bundle and
// SelectionSteps are separate fields, which lets a reader look at either one.
constinit const MessageSchema LootBoxOpenResult::Schema{
    ClassOf<LootBoxOpenResult>("Protocol.LootBoxOpenResult"),
    OpcodeAttribute(Opcode::LootBoxes, 1),
    {
        Field<&LootBoxOpenResult::ItemID>(1, "ItemID"),
        Field<&LootBoxOpenResult::Bundle>(2, "Bundle"),
        Field<&LootBoxOpenResult::SelectionSteps>(3, "SelectionSteps"),
    },
};

// Takes just the ItemID, unlike HurryUpgrade, which also carries a TypeID and a Count; nothing
// here states a cost.
constinit const MessageSchema HurryLootBox::Schema{
    ClassOf<HurryLootBox>("Protocol.HurryLootBox"),
    OpcodeAttribute(Opcode::LootBoxes, 2),
    {Field<&HurryLootBox::ItemID>(1, "ItemID")},
};

constinit const MessageSchema Tutorials::Schema{
    ClassOf<Tutorials>("Protocol.Tutorials"),
    OpcodeAttribute(Opcode::Tutorials, 0),
    {Field<&Tutorials::Completed>(1, "Completed")},
};

constinit const MessageSchema CompleteTutorial::Schema{
    ClassOf<CompleteTutorial>("Protocol.CompleteTutorial"),
    OpcodeAttribute(Opcode::Tutorials, 1),
    {Field<&CompleteTutorial::TutorialID>(1, "TutorialID")},
};

constinit const MessageSchema SeenLevelBlocks::Schema{
    ClassOf<SeenLevelBlocks>("Protocol.SeenLevelBlocks"),
    OpcodeAttribute(Opcode::Tutorials, 2),
    {Field<&SeenLevelBlocks::Blocks>(1, "Blocks")},
};

// Names one block by TypeID, whereas SeenLevelBlocks holds Blocks as a single member at number 1.
constinit const MessageSchema SetLevelBlockSeen::Schema{
    ClassOf<SetLevelBlockSeen>("Protocol.SetLevelBlockSeen"),
    OpcodeAttribute(Opcode::Tutorials, 3),
    {Field<&SetLevelBlockSeen::TypeID>(1, "TypeID")},
};

// Uses 255 with the Debug flag, clear of the ordinary tutorial numbers 0 to 3. With no fields, it
// cannot be limited to particular blocks.
constinit const MessageSchema DebugClearSeenLevelBlocks::Schema{
    ClassOf<DebugClearSeenLevelBlocks>("Protocol.DebugClearSeenLevelBlocks"),
    OpcodeAttribute(Opcode::Tutorials, 255, Debug),
    {}};

constinit const MessageSchema ItemGenerators::Schema{
    ClassOf<ItemGenerators>("Protocol.ItemGenerators"),
    OpcodeAttribute(Opcode::ItemGenerators, 0),
    {Field<&ItemGenerators::AllGenerators>(1, "AllGenerators")},
};

// Stores LastTimestamp but no interval or amount, so anything produced since then has to be worked
// out with data found outside this record.
constinit const MessageSchema ItemGenerator::Schema{
    ClassOf<ItemGenerator>("Protocol.ItemGenerator"),
    OpcodeAttribute(Opcode::ItemGenerators, 1),
    {
        Field<&ItemGenerator::GeneratorID>(1, "GeneratorID"),
        Field<&ItemGenerator::TypeID>(2, "TypeID"),
        Field<&ItemGenerator::LastTimestamp>(3, "LastTimestamp"),
    },
};

// TypeID is left out, which moves LastTimestamp to 2 from its 3 in ItemGenerator. Copying numbers
// from one table to the other would mix up the two members.
constinit const MessageSchema ItemGeneratorChanged::Schema{
    ClassOf<ItemGeneratorChanged>("Protocol.ItemGeneratorChanged"),
    OpcodeAttribute(Opcode::ItemGenerators, 2),
    {
        Field<&ItemGeneratorChanged::GeneratorID>(1, "GeneratorID"),
        Field<&ItemGeneratorChanged::LastTimestamp>(2, "LastTimestamp"),
    },
};

constinit const MessageSchema RemoveItemGenerator::Schema{
    ClassOf<RemoveItemGenerator>("Protocol.RemoveItemGenerator"),
    OpcodeAttribute(Opcode::ItemGenerators, 3),
    {Field<&RemoveItemGenerator::GeneratorID>(1, "GeneratorID")},
};

// From here to the end the types use NoOpcode: they have a name and numbered fields but no opcode
// pair, so they cannot be picked out by opcode as the messages above can.
constinit const MessageSchema ItemLevelPair::Schema{
    ClassOf<ItemLevelPair>("Protocol.ItemLevelPair"),
    NoOpcode,
    {
        Field<&ItemLevelPair::TypeID>(1, "TypeID"),
        Field<&ItemLevelPair::Level>(2, "Level"),
    },
};

// Shares its shape with ItemLevelPair, with TypeID as 1 and one value as 2. The numbers alone do
// not show whether that value is a level or a count; the class does.
constinit const MessageSchema ItemCountPair::Schema{
    ClassOf<ItemCountPair>("Protocol.ItemCountPair"),
    NoOpcode,
    {
        Field<&ItemCountPair::TypeID>(1, "TypeID"),
        Field<&ItemCountPair::Count>(2, "Count"),
    },
};

// The only field has number 2, and 1 is not used. Keep the 2 even though the list has a single
// entry, since the number is the field's identity and not its position.
constinit const MessageSchema OpenLootBoxStepSelection::Schema{
    ClassOf<OpenLootBoxStepSelection>("Protocol.OpenLootBoxStepSelection"),
    NoOpcode,
    {Field<&OpenLootBoxStepSelection::SelectionIndices>(2, "SelectionIndices")},
};

// SelectCount is stored apart from Options, so the number to pick is stated outright instead of
// being implied by how many options there are.
constinit const MessageSchema BundleSelectionStep::Schema{
    ClassOf<BundleSelectionStep>("Protocol.BundleSelectionStep"),
    NoOpcode,
    {
        Field<&BundleSelectionStep::Options>(1, "Options"),
        Field<&BundleSelectionStep::SelectCount>(2, "SelectCount"),
    },
};

// Count and GivenCount are distinct values at 2 and 3, so a reader has to choose deliberately
// between them.
constinit const MessageSchema BundleItem::Schema{
    ClassOf<BundleItem>("Protocol.BundleItem"),
    NoOpcode,
    {
        Field<&BundleItem::TypeID>(1, "TypeID"),
        Field<&BundleItem::Count>(2, "Count"),
        Field<&BundleItem::GivenCount>(3, "GivenCount"),
    },
};

// The second field points at the member BundleContent::BundleItem, which shares its name with the
// class BundleItem. Slot and Index are separate too, at 1 and 4, and should not be used for one
// another.
constinit const MessageSchema BundleContent::Schema{
    ClassOf<BundleContent>("Protocol.BundleContent"),
    NoOpcode,
    {
        Field<&BundleContent::Slot>(1, "Slot"),
        Field<&BundleContent::BundleItem>(2, "BundleItem"),
        Field<&BundleContent::BundleContents>(3, "BundleContents"),
        Field<&BundleContent::Index>(4, "Index"),
    },
};

constinit const MessageSchema BundleSelection::Schema{
    ClassOf<BundleSelection>("Protocol.BundleSelection"),
    NoOpcode,
    {
        Field<&BundleSelection::ID>(1, "ID"),
        Field<&BundleSelection::Slots>(2, "Slots"),
    },
};

// Rank is sent as its own field, so a reader need not derive it from the entry's place in a list.
// That matters when a list does not begin at the top. The name and country are included, so a row
// can be shown without a PlayerProfile.
constinit const MessageSchema LeaderboardEntry::Schema{
    ClassOf<LeaderboardEntry>("Protocol.LeaderboardEntry"),
    NoOpcode,
    {
        Field<&LeaderboardEntry::Rank>(1, "Rank"),
        Field<&LeaderboardEntry::UserID>(2, "UserID"),
        Field<&LeaderboardEntry::UserName>(3, "UserName"),
        Field<&LeaderboardEntry::Value>(4, "Value"),
        Field<&LeaderboardEntry::CountryCode>(5, "CountryCode"),
        Field<&LeaderboardEntry::GuildName>(6, "GuildName"),
    },
};

// Rank and Value keep the numbers 1 and 4 that they have in LeaderboardEntry, but 5 and 6 differ:
// IconID and IconColorID here, CountryCode and GuildName there. The two kinds of entry therefore
// cannot be read through each other's table.
constinit const MessageSchema GuildLeaderboardEntry::Schema{
    ClassOf<GuildLeaderboardEntry>("Protocol.GuildLeaderboardEntry"),
    NoOpcode,
    {
        Field<&GuildLeaderboardEntry::Rank>(1, "Rank"),
        Field<&GuildLeaderboardEntry::GuildID>(2, "GuildID"),
        Field<&GuildLeaderboardEntry::Name>(3, "Name"),
        Field<&GuildLeaderboardEntry::Value>(4, "Value"),
        Field<&GuildLeaderboardEntry::IconID>(5, "IconID"),
        Field<&GuildLeaderboardEntry::IconColorID>(6, "IconColorID"),
        Field<&GuildLeaderboardEntry::BackgroundColorID>(7, "BackgroundColorID"),
    },
};

} // namespace Protocol
