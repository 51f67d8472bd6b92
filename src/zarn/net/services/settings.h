#pragma once

#include "zarn/core/singleton_behaviour.h"

#include <tsl/ordered_map.h>

#include <filesystem>
#include <unordered_map>

namespace Zarn {

struct SettingsRow;

namespace Protocol {
struct Settings;
} // namespace Protocol

// The player's settings, one integer for each SettingsRow. They are kept in a local file and on the server, whose set
// replaces the local one.
class Settings : public InitializableSingletonBehaviour<Settings> {
public:
    // With the setting's ID and its new or previewed value.
    static inline Signal<int, int64_t> OnChange;

    static std::filesystem::path LocalPath();

    // These throw for an unknown setting.
    int64_t Get(int id) const;
    int64_t Get(const std::string& idText) const { return Get(IDOf(idText)); }
    bool GetBool(int id) const { return Get(id) != 0; }
    bool GetBool(const std::string& idText) const { return Get(idText) != 0; }

    // Without `save` it is a preview: listeners hear of the value, but Get does not. An unknown ID is ignored.
    void Set(int id, int64_t value, bool save = true);
    void Set(const std::string& idText, int64_t value, bool save = true) { Set(IDOf(idText), value, save); }

private:
    using Values = tsl::ordered_map<int, int64_t>;

    void DeclareInitRules(InitRules& rules) const override;
    Task<> InitAsync(CancellationToken token) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnSettingsHandler(const Protocol::Settings& message);

    int IDOf(const std::string& idText) const;
    void SetAll(Values values);
    void EnsureAllSettingsInitialized();
    static Values ReadFile();
    void WriteFile() const;

    std::vector<Ptr<const SettingsRow>> m_rows;
    std::unordered_map<std::string, int> m_idMap;
    Values m_settings;
    // The settings whose listeners last heard a value that is not the stored one.
    std::set<int> m_previewed;
};

} // namespace Zarn
