#pragma once

#include "engine/scene/template.h"

class Text;

// Chooses one language, and shows whether that is the current one.
class LanguageToggle : public Component {
public:
    Ref<Text> m_textLanguage;
    Ref<Object> m_disabled;
    Ref<Object> m_enabled;

    void Prepare(std::string name, std::string localeCode);
    void OnPress();

protected:
    void OnEnable() override;

private:
    void Refresh();

    std::string m_localeCode;
};

// A toggle for each language that may be chosen.
class LanguageSelection : public Component {
public:
    Template<LanguageToggle> m_togglePrefab;
    Ref<Object> m_toggleParent;

protected:
    void OnEnable() override;
};
