/*
 * Carries the player's item stacks as plain data: the whole list at once, or a change to a single
 * stack, which is usually picked out by its ItemID. The structs have no behaviour of their own.
 * The serializer reaches their fields through Schema, and a receiver tells one type from another
 * by that schema's address.
 */
#pragma once

#include "zarn/protocol/message.h"

namespace Zarn::Protocol {

// The values are bits to be combined, so a further flag would take 2 and the next 4. A value of 0
// means that none is set.
enum class ItemFlags { Seen = 1 };
BOOST_DESCRIBE_ENUM(ItemFlags, Seen)
FLAGS_ENUM(ItemFlags)

// One stack of the player's inventory.
struct Item {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    int32_t TypeID = 0;
    int32_t Context = 0;
    int32_t Index = 0;
    int32_t Count = 0;
    std::optional<int32_t> Level;
    std::optional<DateTime> Timer;
    ItemFlags Flags{};
    std::optional<int64_t> EventID;
    std::optional<int64_t> GuildHelpRequestID;
};

struct Inventory {
    static const MessageSchema Schema;
    std::vector<Item> Items;
};

// The stack is a sub-structure that may be absent, so Item can be null after decoding.
struct AddItem {
    static const MessageSchema Schema;
    Shared<Protocol::Item> Item;
};

struct UpdateItem {
    static const MessageSchema Schema;
    Shared<Protocol::Item> Item;
};

// The count is absolute.
struct UpdateItemCount {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    int32_t Count = 0;
};

struct RemoveItem {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
};

// An absent TargetIndex is distinct from index 0, so test it before reading the value.
struct MoveItem {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    int32_t TargetContext = 0;
    std::optional<int32_t> TargetIndex;
};

struct SwapItems {
    static const MessageSchema Schema;
    int64_t ItemID1 = 0;
    int64_t ItemID2 = 0;
};

struct UpgradeItem {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
};

struct SetItemSeen {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
};

// An absent Count is not the same as a count of 0.
struct ConsumeItem {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    std::optional<int32_t> Count;
};

// An absent timer clears the stack's timer.
struct UpdateItemTimer {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    std::optional<DateTime> Timer;
};

struct UpdateItemGuildHelpRequest {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    std::optional<int64_t> GuildHelpRequestID;
};

struct ConvertItem {
    static const MessageSchema Schema;
    int64_t SourceItemID = 0;
    int32_t TargetItemTypeID = 0;
    int32_t Count = 0;
};

struct DebugChangeItemCount {
    enum class ChangeMode { Absolute, Relative };
    BOOST_DESCRIBE_NESTED_ENUM(ChangeMode, Absolute, Relative)

    static const MessageSchema Schema;
    // Starts as Absolute, the enumerator with value 0, and a body without this field leaves it so.
    ChangeMode Mode{};
    int32_t Context = 0;
    int32_t TypeID = 0;
    int32_t Count = 0;
};

struct DebugChangeItemLevel {
    static const MessageSchema Schema;
    int64_t ItemID = 0;
    std::optional<int32_t> Level;
};

} // namespace Zarn::Protocol
