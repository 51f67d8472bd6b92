#pragma once

#include <string>

// The player's preferences on this device. A key that is absent, or holds another type, reads as the default.
namespace Zarn::GamePrefs {

// When not empty, it stands before every key, with a full stop between.
const std::string& Prefix();
void SetPrefix(std::string prefix);

void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue = 0);
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float defaultValue = 0);
void SetString(const std::string& key, std::string value);
std::string GetString(const std::string& key, const std::string& defaultValue = "");

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
// Whatever the prefix.
void DeleteAll();
void Save();

} // namespace Zarn::GamePrefs
