#pragma once

#include "engine/ui/widgets/control.h"

class Image;

// A value in a range, shown from left to right. One that is not interactable serves as a progress bar.
class Slider : public Control, public IDragHandler {
public:
    // Both optional: an image that fills with the value, and a rectangle that travels across its parent.
    Ref<Image> m_fill;
    Ref<RectTransform> m_handle;
    bool m_wholeNumbers = false;

    Signal<float> OnValueChanged;

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    // A value outside the new range moves into it.
    void SetMinValue(float min) { SetRange(min, m_max, true); }
    void SetMaxValue(float max) { SetRange(m_min, max, true); }
    void SetRangeWithoutNotify(float min, float max) { SetRange(min, max, false); }

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return Math::InverseLerp(m_min, m_max, m_value); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(m_min, m_max, fraction)); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void SetRange(float min, float max, bool notify);
    void Set(float value, bool notify);
    void ShowValue();

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};
