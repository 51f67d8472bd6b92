#include "platform/preferences.h"

#include "base/log.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

using Values = std::map<std::string, Preferences::Value>;

std::optional<Values> Parse(const std::string& text) {
    const Json members = Json::parse(text, nullptr, false);
    if (!members.is_object()) {
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : members.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && std::in_range<int>(value.get<int64_t>())) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values[key] = value.get<float>();
        } else if (!value.is_null()) { // Null is how JSON writes a float that is not finite.
            return std::nullopt;
        }
    }
    return values;
}

std::string Serialize(const Values& values) {
    Json members = Json::object();
    for (const auto& entry : values) {
        members[entry.first] = std::visit([](const auto& value) { return Json(value); }, entry.second);
    }
    return members.dump(4, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

Preferences& Preferences::Current() {
    static std::optional<Preferences> current;
    const fs::path file = Files::DataFolder() / "preferences.json";
    if (!current || current->m_file != file) {
        current.emplace(file);
    }
    return *current;
}

Preferences::Preferences(fs::path file) : m_file(std::move(file)) {
    Load();
}

void Preferences::Set(const std::string& key, Value value) {
    if (const auto found = m_values.find(key); found == m_values.end() || found->second != value) {
        m_values[key] = std::move(value);
        Changed();
    }
}

void Preferences::Remove(const std::string& key) {
    if (m_values.erase(key) > 0) {
        Changed();
    }
}

void Preferences::Clear() {
    m_values.clear();
    Changed();
}

void Preferences::Save() {
    if (!m_unsaved || (m_damagedFileRemains && !SetAside())) {
        return;
    }
    Log::Guard([this] {
        Files::Write(m_file, Serialize(m_values), Files::Access::OwnerOnly);
        m_unsaved = false;
    });
}

void Preferences::Load() {
    std::error_code ignored;
    if (!fs::exists(m_file, ignored)) {
        return;
    }
    if (std::optional<Values> values = Parse(Files::Read(m_file).value_or(""))) {
        m_values = std::move(*values);
    } else {
        m_wasDamaged = true;
        SetAside();
    }
}

// The file names the player's account, so it is kept for recovery, and so is every one set aside before it.
bool Preferences::SetAside() {
    std::error_code error;
    fs::path aside = m_file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged{}", m_file.string(), copy);
    }
    fs::rename(m_file, aside, error);
    m_damagedFileRemains = static_cast<bool>(error);
    if (error) {
        Log::Error("{} is damaged and can not be set aside: {}", m_file.string(), error.message());
    } else {
        Log::Error("{} is damaged; it was set aside as {}", m_file.string(), aside.filename().string());
    }
    return !error;
}

void Preferences::Changed() {
    m_unsaved = true;
    Save();
}
