#pragma once

#include <functional>
#include <string>

// Opens web pages outside the game.
namespace Browser {

using Opener = std::function<void(const std::string& url)>;

// Addresses come from sheets and from the server, so anything but http and https is logged and refused.
void Open(const std::string& url);

// Takes the place of the desktop's browser, for runs that should only note the address. An empty one restores it.
void SetOpener(Opener opener);

} // namespace Browser
