/*
 * Gathers facts about the host from uname, one file under /etc and the locale variables of the
 * environment. Nothing is cached, so a later call sees a changed host name or variable.
 */
#include "platform/device.h"

#include "platform/encoding.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Device {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// "fi_FI.UTF-8@euro" becomes "fi-FI".
std::string ToLocaleCode(std::string_view setting) {
    // The encoding goes first, so "C.UTF-8" shrinks to "C" and ends as empty too.
    std::string code(setting.substr(0, setting.find_first_of(".@")));
    std::ranges::replace(code, '_', '-');
    return code == "C" || code == "POSIX" ? "" : code;
}

std::string LocaleOf(const char* category) {
    // POSIX precedence: LC_ALL overrides the category, and LANG is the fallback. A variable set to
    // "" counts as unset.
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        if (const char* setting = std::getenv(variable); setting && *setting) {
            return ToLocaleCode(setting);
        }
    }
    return "";
}

} // namespace

std::string Identifier() {
    const std::string machine = FirstLine("/etc/machine-id");
    // Without a machine id the host name stands in, and then renaming the machine changes the
    // identifier.
    return Encoding::ToHex(Encoding::Md5("Pellmoor:" + (machine.empty() ? Name() : machine)));
}

std::string Model() {
    return fmt::format("Desktop ({})", System().machine);
}

std::string Name() {
    return System().nodename;
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string LanguageLocale() {
    return LocaleOf("LC_MESSAGES");
}

std::string RegionalLocale() {
    return LocaleOf("LC_NUMERIC");
}

} // namespace Device
