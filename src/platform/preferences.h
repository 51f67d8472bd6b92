#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

// Small values that the device remembers, in one JSON file. Every change is written at once, so a crash loses none.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // Those of the current data folder. Main thread only.
    static Preferences& Current();

    // A damaged file is reported and set aside under another name.
    explicit Preferences(std::filesystem::path file);

    // Whether the values of earlier runs were lost to a damaged file.
    bool WasDamaged() const { return m_wasDamaged; }

    bool Has(const std::string& key) const { return m_values.contains(key); }

    // Absent too when the value is of another type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto found = m_values.find(key);
        const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);
    void Clear();

    // Writes what an earlier failure left unwritten. Failures are logged, and the values stay in force.
    void Save();

private:
    void Load();
    bool SetAside();
    void Changed();

    std::filesystem::path m_file;
    std::map<std::string, Value> m_values;
    bool m_unsaved = false;
    bool m_wasDamaged = false;
    bool m_damagedFileRemains = false;
};
