/*
 * Lists the languages as toggles, each comparing its own locale code with the current one whenever
 * the locale changes, so a press sets the locale and touches no other toggle.
 */
#include "game/ui/social/settings/language_selection.h"

#include "engine/ui/text.h"
#include "zarn/data/localization.h"

using Zarn::Localization;

void LanguageToggle::Prepare(std::string name, std::string localeCode) {
    m_textLanguage->SetText(std::move(name));
    // Stored before the two calls below, which both read it.
    m_localeCode = std::move(localeCode);
    Owner().SetName(m_localeCode);
    Refresh();
}

void LanguageToggle::OnPress() {
    Localization::Instance->SetCurrentLocale(m_localeCode);
}

void LanguageToggle::OnEnable() {
    Observe(Localization::OnChange, &LanguageToggle::Refresh);
}

void LanguageToggle::Refresh() {
    const bool isOn = Localization::Instance->CurrentLocale() == m_localeCode;
    m_enabled->SetActive(isOn);
    m_disabled->SetActive(!isOn);
}

void LanguageSelection::OnEnable() {
    // Clears the toggles of an earlier enable, which would otherwise be listed twice.
    m_toggleParent->DestroyChildren();
    for (const Localization::Locale& locale : Localization::Instance->Locales()) {
        if (locale.Status != Localization::LocaleStatus::Disabled) {
            m_togglePrefab.Instantiate(*m_toggleParent).Prepare(locale.Name, locale.LocaleCode);
        }
    }
}
