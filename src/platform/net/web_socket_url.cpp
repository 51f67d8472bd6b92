#include "platform/net/web_socket_url.h"

#include <regex>

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view text) {
    static const std::regex pattern(R"(ws(s?)://((?:\[([0-9A-Fa-f:.]+)\]|([^\s/:@\[\]]+))(?::(\d{1,5}))?)(/\S*)?)");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, pattern)) {
        return std::nullopt;
    }
    WebSocketUrl url;
    url.Secure = parts[1].length() > 0;
    url.Authority = parts[2];
    url.Host = parts[3].matched ? parts[3] : parts[4];
    url.Port = parts[5].matched ? parts[5].str() : url.Secure ? "443" : "80";
    url.Target = parts[6].matched ? parts[6].str() : "/";
    return url;
}
