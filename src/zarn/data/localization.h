#pragma once

#include "base/signal.h"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

// Every text that the player reads: one row per identifier, one column per locale. Main thread only, except Create.
class Localization {
public:
    enum class LocaleStatus {
        // May be chosen from the device's language.
        AutoEnabled,
        // Only by the player's own choice.
        Enabled,
        Disabled,
    };

    struct Locale {
        std::string LocaleCode;
        std::string Name;
        LocaleStatus Status = LocaleStatus::AutoEnabled;
    };

    using Row = std::vector<std::string>;
    using Sheet = std::vector<Row>;

    static constexpr const char* LocaleCodesID = "LOCALE_CODES";
    static constexpr const char* LocaleNamesID = "LOCALE_NAMES";
    static constexpr const char* LocaleEnabledID = "LOCALE_ENABLED";
    static constexpr const char* PrefsKey = "Pellmoor.Localization.Locale";
    static constexpr int FirstLocaleIndex = 1;

    static inline Shared<Localization> Instance;
    // A locale was selected, or the override changed.
    static inline Signal<> OnChange;

    // Forgets the table and the subscribers of an earlier start.
    static void Init();
    // Builds a table without putting it in force. Of two rows with one identifier the first wins. Throws when the
    // sheets do not describe their locales.
    static std::shared_ptr<Localization> Create(const std::vector<Sheet>& sheets);
    // Makes `table` the Instance, in the locale that the player chose or else the one that suits the device.
    static void Activate(Shared<Localization> table);

    // The identifier itself when there is no text for it.
    static std::string Get(const std::string& id);

    std::optional<std::string> CurrentLocale() const;
    // Both remember the choice on the device, and ignore a locale that does not exist.
    void SetCurrentLocale(const std::string& code);
    void SetCurrentLocale(int index);
    void NextLocale(bool allowDisabled) { StepLocale(1, allowDisabled); }
    void PreviousLocale(bool allowDisabled) { StepLocale(-1, allowDisabled); }

    // While set, it is the text of every identifier.
    const std::optional<std::string>& Override() const { return m_override; }
    void SetOverride(std::optional<std::string> text);

    const std::vector<Locale>& Locales() const { return m_locales; }
    std::vector<std::string> LocaleCodes() const;
    std::vector<std::string> LocaleNames() const;
    // In alphabetical order.
    std::vector<std::string> TextIDs() const;
    bool HasID(const std::string& id) const { return m_data.contains(id); }

    // The characters, in both cases, that a font needs for `locales` beyond those it needs for `excludeLocales`.
    std::set<char32_t> UniqueCharacters(const std::set<std::string>& locales,
                                        const std::set<std::string>& excludeLocales = {}) const;

private:
    void AddSheet(const Sheet& sheet);
    void ReadLocales();
    const Locale& GetBestMatchingLocale(const std::string& savedCode) const;
    void StepLocale(int direction, bool allowDisabled);

    std::unordered_map<std::string, Row> m_data;
    std::vector<Locale> m_locales;
    // The current locale's column, or 0 for none.
    int m_localeIndex = 0;
    std::optional<std::string> m_override;
};

} // namespace Zarn
