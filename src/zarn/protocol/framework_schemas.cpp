#include "zarn/protocol/account.h"
#include "zarn/protocol/codec/field_table.h"
#include "zarn/protocol/connection.h"
#include "zarn/protocol/game_data.h"
#include "zarn/protocol/instance.h"
#include "zarn/protocol/inventory.h"
#include "zarn/protocol/opcode.h"
#include "zarn/protocol/purchases.h"
#include "zarn/protocol/remote_notifications.h"
#include "zarn/protocol/settings.h"

namespace Zarn::Protocol {

using namespace FieldTable;

constinit const MessageSchema ConnectionOpened::Schema{
    ClassOf<ConnectionOpened>("Zarn.Protocol.ConnectionOpened"),
    OpcodeAttribute(Opcode::Connection, 0),
    {Field<&ConnectionOpened::Status>(1, "Status")},
};

constinit const MessageSchema ConnectionClosed::Schema{
    ClassOf<ConnectionClosed>("Zarn.Protocol.ConnectionClosed"),
    OpcodeAttribute(Opcode::Connection, 1),
    {
        Field<&ConnectionClosed::Reason>(1, "Reason"),
        Field<&ConnectionClosed::Message>(2, "Message"),
        Field<&ConnectionClosed::EndTime>(3, "EndTime"),
        Field<&ConnectionClosed::Environment>(4, "Environment"),
    },
};

constinit const MessageSchema TimeSync::Schema{
    ClassOf<TimeSync>("Zarn.Protocol.TimeSync"),
    OpcodeAttribute(Opcode::Connection, 2),
    {
        Field<&TimeSync::SendTime>(1, "SendTime"),
        Field<&TimeSync::ReceiveTime>(2, "ReceiveTime"),
        Field<&TimeSync::Offset>(3, "Offset"),
    },
};

constinit const MessageSchema TimeOffset::Schema{
    ClassOf<TimeOffset>("Zarn.Protocol.TimeOffset"),
    OpcodeAttribute(Opcode::Connection, 3),
    {Field<&TimeOffset::Offset>(1, "Offset")},
};

constinit const MessageSchema KeepAlive::Schema{
    ClassOf<KeepAlive>("Zarn.Protocol.KeepAlive"), OpcodeAttribute(Opcode::Connection, 4), {}};

constinit const MessageSchema FocusChange::Schema{
    ClassOf<FocusChange>("Zarn.Protocol.FocusChange"),
    OpcodeAttribute(Opcode::Connection, 5),
    {Field<&FocusChange::Status>(1, "Status")},
};

constinit const MessageSchema ConnectionParameters::Schema{
    ClassOf<ConnectionParameters>("Zarn.Protocol.ConnectionParameters"),
    OpcodeAttribute(Opcode::Connection, 6),
    {
        Field<&ConnectionParameters::Platform>(1, "Platform"),
        Field<&ConnectionParameters::ClientVersion>(2, "ClientVersion"),
        Field<&ConnectionParameters::DeviceModel>(3, "DeviceModel"),
        Field<&ConnectionParameters::DeviceName>(4, "DeviceName"),
        Field<&ConnectionParameters::DeviceUUID>(5, "DeviceUUID"),
        Field<&ConnectionParameters::OSVersion>(6, "OSVersion"),
    },
};

constinit const MessageSchema MessageBundle::Schema{
    ClassOf<MessageBundle>("Zarn.Protocol.MessageBundle"),
    OpcodeAttribute(Opcode::Connection, 253),
    {Secret<&MessageBundle::Messages>(1, "Messages")},
};

constinit const MessageSchema DebugMessage::Schema{
    ClassOf<DebugMessage>("Zarn.Protocol.DebugMessage"),
    OpcodeAttribute(Opcode::Connection, 254),
    {Field<&DebugMessage::Message>(1, "Message")},
};

constinit const MessageSchema RPC::Schema{
    ClassOf<RPC>("Zarn.Protocol.RPC"),
    OpcodeAttribute(Opcode::Connection, 255),
    {
        Field<&RPC::SequenceID>(1, "SequenceID"),
        Secret<&RPC::Payload>(2, "Payload"),
    },
};

constinit const MessageSchema CreateAccount::Schema{
    ClassOf<CreateAccount>("Zarn.Protocol.CreateAccount"),
    OpcodeAttribute(Opcode::Account, 0),
    {
        Secret<&CreateAccount::PublicKey>(1, "PublicKey"),
        Field<&CreateAccount::Credentials>(2, "Credentials"),
        Field<&CreateAccount::Parameters>(3, "Parameters"),
    },
};

constinit const MessageSchema AccountCreated::Schema{
    ClassOf<AccountCreated>("Zarn.Protocol.AccountCreated"),
    OpcodeAttribute(Opcode::Account, 1),
    {
        Field<&AccountCreated::UserID>(1, "UserID"),
        Secret<&AccountCreated::Token>(2, "Token"),
        Field<&AccountCreated::Environment>(3, "Environment"),
    },
};

constinit const MessageSchema LoginAccount::Schema{
    ClassOf<LoginAccount>("Zarn.Protocol.LoginAccount"),
    OpcodeAttribute(Opcode::Account, 2),
    {
        Field<&LoginAccount::UserID>(1, "UserID"),
        Secret<&LoginAccount::PublicKey>(2, "PublicKey"),
        Field<&LoginAccount::Timestamp>(3, "Timestamp"),
        Secret<&LoginAccount::Signature>(4, "Signature"),
        Field<&LoginAccount::Environment>(5, "Environment"),
        Field<&LoginAccount::Parameters>(6, "Parameters"),
    },
};

constinit const MessageSchema LoginResponse::Schema{
    ClassOf<LoginResponse>("Zarn.Protocol.LoginResponse"),
    OpcodeAttribute(Opcode::Account, 3),
    {
        Secret<&LoginResponse::Token>(1, "Token"),
        Field<&LoginResponse::Result>(2, "Result"),
        Field<&LoginResponse::Environment>(3, "Environment"),
    },
};

constinit const MessageSchema DeleteAccount::Schema{
    ClassOf<DeleteAccount>("Zarn.Protocol.DeleteAccount"), OpcodeAttribute(Opcode::Account, 4), {}};

constinit const MessageSchema AccountDeleted::Schema{
    ClassOf<AccountDeleted>("Zarn.Protocol.AccountDeleted"), OpcodeAttribute(Opcode::Account, 5), {}};

constinit const MessageSchema LinkCredential::Schema{
    ClassOf<LinkCredential>("Zarn.Protocol.LinkCredential"),
    OpcodeAttribute(Opcode::Account, 6),
    {
        Field<&LinkCredential::Credentials>(1, "Credentials"),
        Field<&LinkCredential::OverrideConflict>(2, "OverrideConflict"),
    },
};

constinit const MessageSchema LinkCredentialResponse::Schema{
    ClassOf<LinkCredentialResponse>("Zarn.Protocol.LinkCredentialResponse"),
    OpcodeAttribute(Opcode::Account, 7),
    {
        Field<&LinkCredentialResponse::Result>(1, "Result"),
        Field<&LinkCredentialResponse::ConflictingUserName>(2, "ConflictingUserName"),
        Field<&LinkCredentialResponse::Credentials>(3, "Credentials"),
        Field<&LinkCredentialResponse::ConflictingUserTag>(4, "ConflictingUserTag"),
    },
};

constinit const MessageSchema JoinInstance::Schema{
    ClassOf<JoinInstance>("Zarn.Protocol.JoinInstance"), OpcodeAttribute(Opcode::Instance, 0), {}};

constinit const MessageSchema JoiningInstance::Schema{
    ClassOf<JoiningInstance>("Zarn.Protocol.JoiningInstance"), OpcodeAttribute(Opcode::Instance, 1), {}};

constinit const MessageSchema InstanceJoined::Schema{
    ClassOf<InstanceJoined>("Zarn.Protocol.InstanceJoined"), OpcodeAttribute(Opcode::Instance, 2), {}};

constinit const MessageSchema Settings::Schema{
    ClassOf<Settings>("Zarn.Protocol.Settings"),
    OpcodeAttribute(Opcode::Settings, 0),
    {Field<&Settings::Values>(1, "Values")},
};

constinit const MessageSchema GetSettings::Schema{
    ClassOf<GetSettings>("Zarn.Protocol.GetSettings"), OpcodeAttribute(Opcode::Settings, 1), {}};

constinit const MessageSchema SetSetting::Schema{
    ClassOf<SetSetting>("Zarn.Protocol.SetSetting"),
    OpcodeAttribute(Opcode::Settings, 2),
    {
        Field<&SetSetting::ID>(1, "ID"),
        Field<&SetSetting::Value>(2, "Value"),
    },
};

constinit const MessageSchema PurchaseProduct::Schema{
    ClassOf<PurchaseProduct>("Zarn.Protocol.PurchaseProduct"),
    OpcodeAttribute(Opcode::Purchases, 0),
    {
        Secret<&PurchaseProduct::Payload>(1, "Payload"),
        Field<&PurchaseProduct::Store>(2, "Store"),
        Field<&PurchaseProduct::TransactionID>(3, "TransactionID"),
    },
};

constinit const MessageSchema PurchaseProductResponse::Schema{
    ClassOf<PurchaseProductResponse>("Zarn.Protocol.PurchaseProductResponse"),
    OpcodeAttribute(Opcode::Purchases, 1),
    {
        Field<&PurchaseProductResponse::TransactionID>(1, "TransactionID"),
        Field<&PurchaseProductResponse::Status>(2, "Status"),
    },
};

constinit const MessageSchema Inventory::Schema{
    ClassOf<Inventory>("Zarn.Protocol.Inventory"),
    OpcodeAttribute(Opcode::Inventory, 0),
    {Field<&Inventory::Items>(1, "Items")},
};

constinit const MessageSchema AddItem::Schema{
    ClassOf<AddItem>("Zarn.Protocol.AddItem"),
    OpcodeAttribute(Opcode::Inventory, 1),
    {Field<&AddItem::Item>(1, "Item")},
};

constinit const MessageSchema UpdateItem::Schema{
    ClassOf<UpdateItem>("Zarn.Protocol.UpdateItem"),
    OpcodeAttribute(Opcode::Inventory, 2),
    {Field<&UpdateItem::Item>(1, "Item")},
};

constinit const MessageSchema UpdateItemCount::Schema{
    ClassOf<UpdateItemCount>("Zarn.Protocol.UpdateItemCount"),
    OpcodeAttribute(Opcode::Inventory, 3),
    {
        Field<&UpdateItemCount::ItemID>(1, "ItemID"),
        Field<&UpdateItemCount::Count>(2, "Count"),
    },
};

constinit const MessageSchema RemoveItem::Schema{
    ClassOf<RemoveItem>("Zarn.Protocol.RemoveItem"),
    OpcodeAttribute(Opcode::Inventory, 4),
    {Field<&RemoveItem::ItemID>(1, "ItemID")},
};

constinit const MessageSchema MoveItem::Schema{
    ClassOf<MoveItem>("Zarn.Protocol.MoveItem"),
    OpcodeAttribute(Opcode::Inventory, 5),
    {
        Field<&MoveItem::ItemID>(1, "ItemID"),
        Field<&MoveItem::TargetContext>(2, "TargetContext"),
        Field<&MoveItem::TargetIndex>(3, "TargetIndex"),
    },
};

constinit const MessageSchema SwapItems::Schema{
    ClassOf<SwapItems>("Zarn.Protocol.SwapItems"),
    OpcodeAttribute(Opcode::Inventory, 6),
    {
        Field<&SwapItems::ItemID1>(1, "ItemID1"),
        Field<&SwapItems::ItemID2>(2, "ItemID2"),
    },
};

constinit const MessageSchema UpgradeItem::Schema{
    ClassOf<UpgradeItem>("Zarn.Protocol.UpgradeItem"),
    OpcodeAttribute(Opcode::Inventory, 7),
    {Field<&UpgradeItem::ItemID>(1, "ItemID")},
};

constinit const MessageSchema SetItemSeen::Schema{
    ClassOf<SetItemSeen>("Zarn.Protocol.SetItemSeen"),
    OpcodeAttribute(Opcode::Inventory, 8),
    {Field<&SetItemSeen::ItemID>(1, "ItemID")},
};

constinit const MessageSchema ConsumeItem::Schema{
    ClassOf<ConsumeItem>("Zarn.Protocol.ConsumeItem"),
    OpcodeAttribute(Opcode::Inventory, 9),
    {
        Field<&ConsumeItem::ItemID>(1, "ItemID"),
        Field<&ConsumeItem::Count>(2, "Count"),
    },
};

constinit const MessageSchema UpdateItemTimer::Schema{
    ClassOf<UpdateItemTimer>("Zarn.Protocol.UpdateItemTimer"),
    OpcodeAttribute(Opcode::Inventory, 10),
    {
        Field<&UpdateItemTimer::ItemID>(1, "ItemID"),
        Field<&UpdateItemTimer::Timer>(2, "Timer"),
    },
};

constinit const MessageSchema UpdateItemGuildHelpRequest::Schema{
    ClassOf<UpdateItemGuildHelpRequest>("Zarn.Protocol.UpdateItemGuildHelpRequest"),
    OpcodeAttribute(Opcode::Inventory, 11),
    {
        Field<&UpdateItemGuildHelpRequest::ItemID>(1, "ItemID"),
        Field<&UpdateItemGuildHelpRequest::GuildHelpRequestID>(2, "GuildHelpRequestID"),
    },
};

constinit const MessageSchema ConvertItem::Schema{
    ClassOf<ConvertItem>("Zarn.Protocol.ConvertItem"),
    OpcodeAttribute(Opcode::Inventory, 12),
    {
        Field<&ConvertItem::SourceItemID>(1, "SourceItemID"),
        Field<&ConvertItem::TargetItemTypeID>(2, "TargetItemTypeID"),
        Field<&ConvertItem::Count>(3, "Count"),
    },
};

constinit const MessageSchema DebugChangeItemCount::Schema{
    ClassOf<DebugChangeItemCount>("Zarn.Protocol.DebugChangeItemCount"),
    OpcodeAttribute(Opcode::Inventory, 255, Debug),
    {
        Field<&DebugChangeItemCount::Mode>(1, "Mode"),
        Field<&DebugChangeItemCount::Context>(2, "Context"),
        Field<&DebugChangeItemCount::TypeID>(3, "TypeID"),
        Field<&DebugChangeItemCount::Count>(4, "Count"),
    },
};

constinit const MessageSchema DebugChangeItemLevel::Schema{
    ClassOf<DebugChangeItemLevel>("Zarn.Protocol.DebugChangeItemLevel"),
    OpcodeAttribute(Opcode::Inventory, 254, Debug),
    {
        Field<&DebugChangeItemLevel::ItemID>(2, "ItemID"),
        Field<&DebugChangeItemLevel::Level>(3, "Level"),
    },
};

constinit const MessageSchema GameData::Schema{
    ClassOf<GameData>("Zarn.Protocol.GameData"),
    OpcodeAttribute(Opcode::GameData, 0),
    {
        Binary<&GameData::CombinedHash>(1, "CombinedHash"),
        Field<&GameData::Files>(2, "Files"),
    },
};

constinit const MessageSchema RemoteNotificationToken::Schema{
    ClassOf<RemoteNotificationToken>("Zarn.Protocol.RemoteNotificationToken"),
    OpcodeAttribute(Opcode::RemoteNotifications, 0),
    {Secret<&RemoteNotificationToken::Token>(1, "Token")},
};

constinit const MessageSchema AccountCredentials::GooglePlayGamesCredential::Schema{
    ClassOf<AccountCredentials::GooglePlayGamesCredential>(
        "Zarn.Protocol.AccountCredentials.GooglePlayGamesCredential"),
    NoOpcode,
    {Secret<&AccountCredentials::GooglePlayGamesCredential::AuthorizationCode>(1, "AuthorizationCode")},
};

constinit const MessageSchema AccountCredentials::AppleCredential::Schema{
    ClassOf<AccountCredentials::AppleCredential>("Zarn.Protocol.AccountCredentials.AppleCredential"),
    NoOpcode,
    {Secret<&AccountCredentials::AppleCredential::IdentityToken>(1, "IdentityToken")},
};

constinit const MessageSchema AccountCredentials::Schema{
    ClassOf<AccountCredentials>("Zarn.Protocol.AccountCredentials"),
    NoOpcode,
    {
        Field<&AccountCredentials::GooglePlayGames>(1, "GooglePlayGames"),
        Field<&AccountCredentials::Apple>(2, "Apple"),
    },
};

constinit const MessageSchema Item::Schema{
    ClassOf<Item>("Zarn.Protocol.Item"),
    NoOpcode,
    {
        Field<&Item::ItemID>(1, "ItemID"),
        Field<&Item::TypeID>(2, "TypeID"),
        Field<&Item::Context>(3, "Context"),
        Field<&Item::Index>(4, "Index"),
        Field<&Item::Count>(5, "Count"),
        Field<&Item::Level>(7, "Level"),
        Field<&Item::Timer>(8, "Timer"),
        Field<&Item::Flags>(9, "Flags"),
        Field<&Item::EventID>(10, "EventID"),
        Field<&Item::GuildHelpRequestID>(11, "GuildHelpRequestID"),
    },
};

constinit const MessageSchema GameDataFile::Schema{
    ClassOf<GameDataFile>("Zarn.Protocol.GameDataFile"),
    NoOpcode,
    {
        Field<&GameDataFile::Name>(1, "Name"),
        Binary<&GameDataFile::Hash>(2, "Hash"),
        Field<&GameDataFile::Timestamp>(3, "Timestamp"),
        Binary<&GameDataFile::Data>(4, "Data"),
    },
};

} // namespace Zarn::Protocol
