#pragma once

#include <string>

// Facts about the machine and the installed build.
namespace Device {

enum class Platform { Desktop, IOS, Android };

constexpr Platform CurrentPlatform = Platform::Desktop;
constexpr const char* AppVersion = "1.0.0";
constexpr int AppVersionCode = 1;

// Stable on one machine, and of no use for recognising it outside this game.
std::string Identifier();
std::string Model();
std::string Name();
std::string OperatingSystem();

// Both are codes such as "fi-FI", or empty when the device names no language ("C").
// The language that the player reads.
std::string LanguageLocale();
// The region whose numbers and dates the player expects.
std::string RegionalLocale();

} // namespace Device
