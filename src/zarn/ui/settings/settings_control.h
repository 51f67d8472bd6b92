#pragma once

#include "engine/scene/object.h"

class CanvasGroup;

namespace Zarn {

struct SettingsRow;
class TextLocalizer;

// Base of the settings panel's widgets. Once bound to a row it follows that setting while enabled, and is greyed out
// while its parent's setting is off.
class SettingsControl : public Component {
public:
    Ref<CanvasGroup> m_canvasGroup;
    // Shows the row's name, if the control has a label.
    Ref<TextLocalizer> m_text;

    // `parent` is the control of the row's ParentToggle, if there is one.
    virtual void Prepare(Ptr<const SettingsRow> data, SettingsControl* parent);

    // The last value that was shown.
    int64_t Value() const { return m_value; }
    void SetValue(int64_t value) { m_value = value; }

protected:
    void OnEnable() override;

    // Hears of every setting.
    virtual void OnSettingChange(int id, int64_t value);
    // Shows a value of the bound setting.
    virtual void OnValueChanged([[maybe_unused]] int64_t value) {}

    void ShowCurrentValue();
    // Does nothing while the control is unbound or the settings are gone.
    void Store(int64_t value, bool save = true) const;

private:
    void FollowParent();

    Ptr<const SettingsRow> m_data;
    Ref<SettingsControl> m_parent;
    int64_t m_value = 0;
};

// A labelled row that stores nothing; its template says what a click does.
class SettingsButton : public SettingsControl {};

} // namespace Zarn
