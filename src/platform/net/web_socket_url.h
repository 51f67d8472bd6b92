#pragma once

#include <optional>
#include <string>
#include <string_view>

// The parts of a "ws://" or "wss://" address.
struct WebSocketUrl {
    bool Secure = false;
    std::string Authority; // as written, for the Host header
    std::string Host;
    std::string Port;
    std::string Target;

    static std::optional<WebSocketUrl> Parse(std::string_view text);
};
