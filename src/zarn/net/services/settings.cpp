/*
 * Holds the settings in memory and keeps a local JSON file and the server in step with them.
 * InitAsync loads the rows and then the file, while a Settings message replaces the whole set and
 * rewrites the file. Both go through SetAll, which fills gaps with defaults and announces the
 * values. Set changes or previews a single one.
 */
#include "zarn/net/services/settings.h"

#include "base/log.h"
#include "platform/files.h"
#include "zarn/data/data_loader.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/connection.h"
#include "zarn/net/init_game_data.h"
#include "zarn/protocol/settings.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Zarn {

using Json = nlohmann::ordered_json;

std::filesystem::path Settings::LocalPath() {
    return Files::DataFolder() / "local_game_settings.json";
}

int64_t Settings::Get(int id) const {
    const auto found = m_settings.find(id);
    if (found == m_settings.end()) {
        throw std::out_of_range(fmt::format("There is no setting {}", id));
    }
    return found->second;
}

void Settings::Set(int id, int64_t value, bool save) {
    if (!m_settings.contains(id)) {
        return;
    }
    // Either outcome below ends the preview. With 5 stored, Set(id, 8, false) raises 8 while Get
    // still returns 5. Set(id, 5) then raises 5, because listeners last heard 8, but sends and
    // writes nothing. Another Set(id, 5) does nothing at all.
    const bool wasPreviewed = m_previewed.erase(id) > 0;
    if (value == Get(id)) {
        if (wasPreviewed) {
            OnChange.Raise(id, value);
        }
        return;
    }
    if (save) {
        m_settings[id] = value;
        Connection::Send(Protocol::SetSetting{.ID = id, .Value = value});
        WriteFile();
    } else {
        m_previewed.insert(id);
    }
    OnChange.Raise(id, value);
}

void Settings::DeclareInitRules(InitRules& rules) const {
    rules.After<InitGameData>();
}

Task<> Settings::InitAsync(CancellationToken) {
    m_rows = DataLoader::Get<SettingsRow>();
    for (const Ptr<const SettingsRow> row : m_rows) {
        // IDOf maps a name to a single ID, so a repeated name stops initialization.
        if (!m_idMap.emplace(row->IDText, row->ID).second) {
            throw std::runtime_error(fmt::format("There are two settings named \"{}\"", row->IDText));
        }
    }
    // Comes after m_rows is filled, because SetAll takes the defaults from it.
    SetAll(ReadFile());
    co_return;
}

void Settings::OnEnable() {
    Connection::Listen(this, &Settings::OnSettingsHandler);
}

void Settings::OnDisable() {
    Connection::RemoveListeners(this);
}

void Settings::OnSettingsHandler(const Protocol::Settings& message) {
    Values values(message.Values.begin(), message.Values.end());
    // The map holds an ID once, so IDs 1, 2, 2 give two entries for three values. The whole
    // message is then dropped and the current settings stay.
    if (values.size() != message.Values.size()) {
        Log::Error("The server's settings name one setting twice, and are ignored");
        return;
    }
    SetAll(std::move(values));
    WriteFile();
}

int Settings::IDOf(const std::string& idText) const {
    const auto found = m_idMap.find(idText);
    if (found == m_idMap.end()) {
        throw std::out_of_range(fmt::format("There is no setting \"{}\"", idText));
    }
    return found->second;
}

void Settings::SetAll(Values values) {
    m_settings = std::move(values);
    m_previewed.clear();
    EnsureAllSettingsInitialized();
    // The loop runs over a copy, so a listener may change the settings from OnChange without
    // disturbing it.
    for (const auto& [id, value] : Values(m_settings)) {
        OnChange.Raise(id, value);
    }
}

void Settings::EnsureAllSettingsInitialized() {
    for (const Ptr<const SettingsRow> row : m_rows) {
        // try_emplace leaves an existing value alone, so only settings without one get the
        // default.
        m_settings.try_emplace(row->ID, row->DefaultValue);
    }
}

// A file that is missing or faulty in any way holds nothing; the server has the settings too.
Settings::Values Settings::ReadFile() {
    // Nested values are dropped while parsing: the ordered object copies its members, which recurses.
    const auto isShallow = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
    // The last argument turns off exceptions: text that does not parse gives a discarded value,
    // which fails the is_object test.
    const Json members = Json::parse(Files::Read(LocalPath()).value_or(""), isShallow, false);
    if (!members.is_object()) {
        return {};
    }
    Values values;
    for (const auto& [name, value] : members.items()) {
        int id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        // The whole name has to be a number that fits an int: "12" is accepted, "12a" is not. One
        // bad member rejects the entire file.
        if (error != std::errc() || end != name.data() + name.size() || !value.is_number_integer()) {
            return {};
        }
        values[id] = value.get<int64_t>();
    }
    return values;
}

void Settings::WriteFile() const {
    Json members = Json::object();
    for (const auto& [id, value] : m_settings) {
        members[std::to_string(id)] = value;
    }
    try {
        Files::Write(LocalPath(), members.dump());
    } catch (const std::exception& failure) {
        // A failed write is only logged, so Set still goes on to raise OnChange.
        Log::Warning("The settings were not saved on this device: {}", failure.what());
    }
}

} // namespace Zarn
