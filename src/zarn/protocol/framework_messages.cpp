#include "zarn/protocol/framework_messages.h"

#include "zarn/protocol/account.h"
#include "zarn/protocol/connection.h"
#include "zarn/protocol/game_data.h"
#include "zarn/protocol/instance.h"
#include "zarn/protocol/inventory.h"
#include "zarn/protocol/purchases.h"
#include "zarn/protocol/remote_notifications.h"
#include "zarn/protocol/settings.h"

namespace Zarn::Protocol {

MessageSet FrameworkMessages() {
    static constexpr const MessageSchema* Messages[] = {
        // Connection
        &ConnectionOpened::Schema,
        &ConnectionClosed::Schema,
        &TimeSync::Schema,
        &TimeOffset::Schema,
        &KeepAlive::Schema,
        &FocusChange::Schema,
        &ConnectionParameters::Schema,
        &MessageBundle::Schema,
        &DebugMessage::Schema,
        &RPC::Schema,
        // Account
        &CreateAccount::Schema,
        &AccountCreated::Schema,
        &LoginAccount::Schema,
        &LoginResponse::Schema,
        &DeleteAccount::Schema,
        &AccountDeleted::Schema,
        &LinkCredential::Schema,
        &LinkCredentialResponse::Schema,
        // Instance
        &JoinInstance::Schema,
        &JoiningInstance::Schema,
        &InstanceJoined::Schema,
        // Settings
        &Settings::Schema,
        &GetSettings::Schema,
        &SetSetting::Schema,
        // Purchases
        &PurchaseProduct::Schema,
        &PurchaseProductResponse::Schema,
        // Inventory
        &Inventory::Schema,
        &AddItem::Schema,
        &UpdateItem::Schema,
        &UpdateItemCount::Schema,
        &RemoveItem::Schema,
        &MoveItem::Schema,
        &SwapItems::Schema,
        &UpgradeItem::Schema,
        &SetItemSeen::Schema,
        &ConsumeItem::Schema,
        &UpdateItemTimer::Schema,
        &UpdateItemGuildHelpRequest::Schema,
        &ConvertItem::Schema,
        &DebugChangeItemCount::Schema,
        &DebugChangeItemLevel::Schema,
        // GameData
        &GameData::Schema,
        // RemoteNotifications
        &RemoteNotificationToken::Schema,
    };
    return Messages;
}

} // namespace Zarn::Protocol
