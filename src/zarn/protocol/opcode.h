#pragma once

#include <cstdint>

namespace Zarn::Protocol {

// The framework's modules: the high byte of an opcode.
enum class Opcode : uint8_t {
    Connection = 255,
    Account = 254,
    Instance = 253,
    Settings = 252,
    Purchases = 251,
    Inventory = 250,
    GameData = 249,
    RemoteNotifications = 248,
};

} // namespace Zarn::Protocol
