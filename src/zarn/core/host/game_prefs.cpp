/*
 * Reads and writes preferences through Preferences::Current, with each key passed through
 * ApplyPrefix first. The prefix is one string for the whole process and is applied at each call,
 * so changing it sends later calls to other keys and leaves the stored values where they are.
 * DeleteAll and Save act on the whole store.
 */
#include "zarn/core/host/game_prefs.h"

#include "platform/preferences.h"

namespace Zarn::GamePrefs {
namespace {

std::string keyPrefix;

// With the prefix "dev", "volume" becomes "dev.volume"; with an empty prefix it stays "volume",
// without a leading full stop.
std::string ApplyPrefix(const std::string& key) {
    return keyPrefix.empty() ? key : keyPrefix + "." + key;
}

} // namespace

// Refers to the live prefix, so a caller that wants to restore it later must copy it before
// SetPrefix.
const std::string& Prefix() {
    return keyPrefix;
}

void SetPrefix(std::string prefix) {
    keyPrefix = std::move(prefix);
}

void SetInt(const std::string& key, int value) {
    Preferences::Current().Set(ApplyPrefix(key), value);
}

int GetInt(const std::string& key, int defaultValue) {
    return Preferences::Current().Get<int>(ApplyPrefix(key)).value_or(defaultValue);
}

void SetFloat(const std::string& key, float value) {
    Preferences::Current().Set(ApplyPrefix(key), value);
}

float GetFloat(const std::string& key, float defaultValue) {
    return Preferences::Current().Get<float>(ApplyPrefix(key)).value_or(defaultValue);
}

void SetString(const std::string& key, std::string value) {
    Preferences::Current().Set(ApplyPrefix(key), std::move(value));
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::Current().Get<std::string>(ApplyPrefix(key)).value_or(defaultValue);
}

bool HasKey(const std::string& key) {
    return Preferences::Current().Has(ApplyPrefix(key));
}

void DeleteKey(const std::string& key) {
    Preferences::Current().Remove(ApplyPrefix(key));
}

void DeleteAll() {
    Preferences::Current().Clear();
}

void Save() {
    Preferences::Current().Save();
}

} // namespace Zarn::GamePrefs
