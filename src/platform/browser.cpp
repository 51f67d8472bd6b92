/*
 * Checks an address, then hands it to the custom opener if one is set and otherwise starts
 * xdg-open. A detached thread waits for that process, so it leaves no zombie and the game does not
 * block.
 */
#include "platform/browser.h"

#include "base/log.h"
#include "platform/text/unicode.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace Browser {
namespace {

Opener customOpener;

bool IsWebAddress(const std::string& url) {
    const std::string lower = Unicode::ToLower(url);
    // Takes an unsigned char because bytes of 128 and more, as in UTF-8 text, could be negative as
    // plain char and would count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) && std::ranges::none_of(url, isControl);
}

void OpenOnDesktop(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    // The call returns the error number itself and does not report through errno. No shell is
    // involved, so the address arrives as a single argument.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Can not open {}: {}: {}", url, program, std::generic_category().message(error));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refusing to open \"{}\": not a web address", url);
    } else if (customOpener) {
        customOpener(url);
    } else {
        OpenOnDesktop(url);
    }
}

void SetOpener(Opener opener) {
    customOpener = std::move(opener);
}

} // namespace Browser
