/*
 * Builds the text table from sheets and answers lookups in the current locale. Create merges the
 * sheets and then reads the locales from three special rows; Activate puts the result in force and
 * picks a locale. A row keeps its identifier in column 0, so locale i of m_locales has its text in
 * column i + 1, and the index arithmetic converts between the two. Selection by code, by index or
 * by stepping ends in SetCurrentLocale(int), which stores the choice and raises OnChange.
 */
#include "zarn/data/localization.h"

#include "base/log.h"
#include "base/strings.h"
#include "platform/device.h"
#include "platform/text/culture.h"
#include "platform/text/unicode.h"
#include "zarn/core/host/game_prefs.h"

#include <algorithm>

namespace Zarn {
namespace {

using LocaleStatus = Localization::LocaleStatus;

// Several sheets may carry these rows, so AddSheet accepts their repetition without a warning.
constexpr std::array<std::string_view, 3> SpecialIDs = {Localization::LocaleCodesID, Localization::LocaleNamesID,
                                                        Localization::LocaleEnabledID};

// The match is exact and case-sensitive, and any other text makes Create throw.
LocaleStatus ParseStatus(const std::string& name) {
    if (name == "AutoEnabled") {
        return LocaleStatus::AutoEnabled;
    }
    if (name == "Enabled") {
        return LocaleStatus::Enabled;
    }
    if (name == "Disabled") {
        return LocaleStatus::Disabled;
    }
    throw std::runtime_error(fmt::format("Localization has an unknown locale status \"{}\"", name));
}

} // namespace

void Localization::Init() {
    OnChange.Clear();
    Instance = nullptr;
}

std::shared_ptr<Localization> Localization::Create(const std::vector<Sheet>& sheets) {
    auto table = std::make_shared<Localization>();
    for (const Sheet& sheet : sheets) {
        table->AddSheet(sheet);
    }
    // ReadLocales throws at the first missing row, so these warnings come before it and name each
    // one.
    for (const std::string_view id : SpecialIDs) {
        if (!table->HasID(std::string(id))) {
            Log::Warning("Localization is missing '{}'", id);
        }
    }
    table->ReadLocales();
    return table;
}

void Localization::Activate(Shared<Localization> table) {
    // Instance is set before the locale, because SetCurrentLocale updates the culture fallback
    // only for the table in force.
    Instance = table;
    table->SetCurrentLocale(table->GetBestMatchingLocale(GamePrefs::GetString(PrefsKey)).LocaleCode);
}

std::string Localization::Get(const std::string& id) {
    if (!Instance) {
        return id;
    }
    const Localization& table = *Instance;
    if (table.m_override) {
        return *table.m_override;
    }
    // With no locale selected the index is 0, and a found row yields its own identifier. A row too
    // short for the current column falls back to the identifier too, but an empty cell that exists
    // is returned as empty text.
    const auto row = table.m_data.find(id);
    const bool hasText = row != table.m_data.end() && table.m_localeIndex < std::ssize(row->second);
    return hasText ? row->second[table.m_localeIndex] : id;
}

std::optional<std::string> Localization::CurrentLocale() const {
    if (m_localeIndex < FirstLocaleIndex) {
        return std::nullopt;
    }
    return m_locales[m_localeIndex - FirstLocaleIndex].LocaleCode;
}

void Localization::SetCurrentLocale(const std::string& code) {
    // For an unknown code the search returns the end. With three locales that gives index 4, one
    // past the last column, which the other overload ignores.
    const auto locale = std::ranges::find(m_locales, code, &Locale::LocaleCode);
    SetCurrentLocale(static_cast<int>(locale - m_locales.begin()) + FirstLocaleIndex);
}

void Localization::SetCurrentLocale(int index) {
    if (index < FirstLocaleIndex || index - FirstLocaleIndex >= std::ssize(m_locales)) {
        return;
    }
    m_localeIndex = index;
    GamePrefs::SetString(PrefsKey, *CurrentLocale());
    if (Instance.Get() == this) {
        // A device without regional settings writes numbers as the game's language does.
        Culture::SetFallback(*CurrentLocale());
    }
    OnChange.Raise();
}

void Localization::SetOverride(std::optional<std::string> text) {
    if (text != m_override) {
        m_override = std::move(text);
        OnChange.Raise();
    }
}

std::vector<std::string> Localization::LocaleCodes() const {
    const auto codes = std::views::transform(m_locales, &Locale::LocaleCode);
    return {codes.begin(), codes.end()};
}

std::vector<std::string> Localization::LocaleNames() const {
    const auto names = std::views::transform(m_locales, &Locale::Name);
    return {names.begin(), names.end()};
}

std::vector<std::string> Localization::TextIDs() const {
    const auto keys = std::views::keys(m_data);
    std::vector<std::string> ids(keys.begin(), keys.end());
    std::ranges::sort(ids);
    return ids;
}

std::set<char32_t> Localization::UniqueCharacters(const std::set<std::string>& locales,
                                                  const std::set<std::string>& excludeLocales) const {
    std::set<char32_t> characters;
    for (const Row& row : std::views::values(m_data)) {
        // A row may be shorter or longer than the list of locales, so both bounds are needed. With
        // three locales, columns 1 to 3 are read at most.
        for (size_t column = FirstLocaleIndex; column < row.size() && column <= m_locales.size(); ++column) {
            if (locales.contains(m_locales[column - FirstLocaleIndex].LocaleCode)) {
                for (const char32_t character : Unicode::Decode(row[column])) {
                    characters.insert({Unicode::ToLower(character), Unicode::ToUpper(character)});
                }
            }
        }
    }
    // The nested call excludes nothing, so the recursion ends after one level. A locale named in
    // both sets contributes no characters.
    if (!excludeLocales.empty()) {
        for (const char32_t character : UniqueCharacters(excludeLocales)) {
            characters.erase(character);
        }
    }
    return characters;
}

void Localization::AddSheet(const Sheet& sheet) {
    if (sheet.empty()) {
        Log::Warning("Localization is empty");
        return;
    }
    if (std::ssize(sheet.front()) <= FirstLocaleIndex) {
        Log::Warning("Localization does not have any locales");
        return;
    }
    for (const Row& row : sheet) {
        const std::string id = row.empty() ? "" : row.front();
        // try_emplace keeps the row that is already stored. The locale rows met first therefore
        // describe the columns of all sheets, and later sheets have to keep the same column order.
        if (!m_data.try_emplace(id, row).second && std::ranges::find(SpecialIDs, id) == SpecialIDs.end()) {
            Log::Warning("Duplicate localization ID: {}", id);
        }
    }
}

void Localization::ReadLocales() {
    const auto cell = [this](const char* id, size_t column) -> const std::string& {
        const auto row = m_data.find(id);
        if (row == m_data.end() || column >= row->second.size()) {
            throw std::runtime_error(fmt::format("Localization has no '{}' for locale {}", id, column));
        }
        return row->second[column];
    };
    size_t column = FirstLocaleIndex;
    // The body runs at least once, so a table without any locale throws in cell, and m_locales is
    // not empty after Create. The row of codes sets the number of locales; the names and statuses
    // must reach as far.
    do {
        m_locales.push_back(
            {cell(LocaleCodesID, column), cell(LocaleNamesID, column), ParseStatus(cell(LocaleEnabledID, column))});
    } while (++column < m_data.at(LocaleCodesID).size());
}

const Localization::Locale& Localization::GetBestMatchingLocale(const std::string& savedCode) const {
    const std::string code = savedCode.empty() ? Device::LanguageLocale() : savedCode;
    // A saved code counts as the player's choice and so admits Enabled locales. A Disabled locale
    // meets none of the preferences below, even when it was the one saved.
    const auto isAllowed = [&](const Locale& locale) {
        return locale.Status == LocaleStatus::AutoEnabled ||
               (locale.Status == LocaleStatus::Enabled && !savedCode.empty());
    };
    // Tried in order over the whole list: the exact code, the same first two letters, then the
    // first AutoEnabled locale. A device set to pt-BR thus gets an AutoEnabled pt-PT when pt-BR is
    // not offered. If nothing suits, the first locale is used whatever its status.
    const std::function<bool(const Locale&)> preferences[] = {
        [&](const Locale& locale) { return isAllowed(locale) && locale.LocaleCode == code; },
        [&](const Locale& locale) {
            return isAllowed(locale) && Strings::EqualsIgnoringCase(locale.LocaleCode.substr(0, 2), code.substr(0, 2));
        },
        [](const Locale& locale) { return locale.Status == LocaleStatus::AutoEnabled; },
    };
    for (const auto& suits : preferences) {
        if (const auto locale = std::ranges::find_if(m_locales, suits); locale != m_locales.end()) {
            return *locale;
        }
    }
    return m_locales.front();
}

void Localization::StepLocale(int direction, bool allowDisabled) {
    const int count = static_cast<int>(m_locales.size());
    int position = std::max(0, m_localeIndex - FirstLocaleIndex);
    for (int steps = 0; steps < count; ++steps) {
        // Adding count keeps the remainder from going negative: from position 0 with direction -1
        // and four locales, (0 - 1 + 4) % 4 is 3. When no locale is acceptable, count steps lead
        // back to the start.
        position = (position + direction + count) % count;
        if (allowDisabled || m_locales[position].Status != LocaleStatus::Disabled) {
            break;
        }
    }
    SetCurrentLocale(position + FirstLocaleIndex);
}

} // namespace Zarn
