#pragma once

#include "engine/ui/widgets/slider.h"
#include "zarn/ui/settings/settings_control.h"

namespace Zarn {

// A setting between the row's two Values. It listens to its slider by itself: a press previews, and the release saves.
class SettingsSlider : public SettingsControl {
public:
    Ref<Slider> m_slider;

    Signal<> OnBeginChange;
    Signal<int> OnChange;
    Signal<> OnEndChange;

    void Prepare(Ptr<const SettingsRow> data, SettingsControl* parent) override;

private:
    void OnEnable() override;
    void OnDisable() override { SetChanging(false); }
    void OnValueChanged(int64_t value) override;

    void OnSliderMoved(float value);
    void SetChanging(bool changing);

    bool m_changing = false;
};

} // namespace Zarn
