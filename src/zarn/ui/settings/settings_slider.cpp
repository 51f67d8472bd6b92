/*
 * Ties a slider to a setting in both directions. Values from the setting are shown without
 * notifying, so they don't come back as moves by the player.
 */
#include "zarn/ui/settings/settings_slider.h"

#include "zarn/data/framework_rows.h"

namespace Zarn {

void SettingsSlider::Prepare(Ptr<const SettingsRow> data, SettingsControl* parent) {
    // The range must be in place before the base shows the current value on the slider.
    m_slider->SetRangeWithoutNotify(static_cast<float>(data->Values[0]), static_cast<float>(data->Values[1]));
    SettingsControl::Prepare(data, parent);
}

void SettingsSlider::OnEnable() {
    SettingsControl::OnEnable();
    Observe(m_slider->OnValueChanged, &SettingsSlider::OnSliderMoved);
    Observe(m_slider->OnStateChanged, [this] { SetChanging(m_slider->IsPressed()); });
}

void SettingsSlider::OnValueChanged(int64_t value) {
    m_slider->SetValueWithoutNotify(static_cast<float>(value));
}

void SettingsSlider::OnSliderMoved(float value) {
    const int truncated = Math::Saturate(value);
    OnChange.Raise(truncated);
    Store(truncated, false);
}

void SettingsSlider::SetChanging(bool changing) {
    // State changes that leave the press as it was end here, so begin and end come in pairs, even
    // when OnDisable cuts a press short.
    if (std::exchange(m_changing, changing) == changing) {
        return;
    }
    if (changing) {
        OnBeginChange.Raise();
    } else {
        OnEndChange.Raise();
        Store(Math::Saturate(m_slider->Value()));
    }
}

} // namespace Zarn
