/*
 * Turns presses and drags into a value and shows it through the fill and the handle. Pointer
 * input, range changes and direct setters all end in Set, which limits and rounds the value,
 * refreshes the display and then notifies.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/input/event_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnPotentialDrag(PointerEvent& event) {
    if (IsInteractable()) {
        // The handle follows at once, without the pointer first having to travel some distance.
        event.UseDragThreshold = false;
        return;
    }
    // A progress bar must not keep the list around it from scrolling.
    event.DragReceiver = EventSystem::FindHandler<IDragHandler>(Owner().Parent());
    EventSystem::Send(event.DragReceiver.Get(), &IDragHandler::OnPotentialDrag, event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) {
        const RectTransform& track = (m_handle ? *m_handle->Owner().Parent() : Owner()).GetRect();
        const Rect& rect = track.LocalRect();
        SetNormalizedValue(Math::InverseLerp(rect.Min.x, rect.Max.x, track.FromScreen(event.Position).x));
    }
}

void Slider::SetRange(float min, float max, bool notify) {
    m_min = min;
    m_max = max;
    Set(m_value, notify);
}

void Slider::Set(float value, bool notify) {
    // Written so that NaN, or a maximum below the minimum, ends up at m_min.
    value = value > m_min ? std::min(value, std::max(m_min, m_max)) : m_min;
    if (m_wholeNumbers) {
        value = std::nearbyint(value);
    }
    const bool changed = std::exchange(m_value, value) != value;
    // Needed even for an unchanged value: 5 moves from half to a quarter when the range grows from
    // 0..10 to 0..20.
    ShowValue();
    if (changed && notify) {
        OnValueChanged.Raise(value);
    }
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (m_fill) {
        m_fill->SetFillAmount(fraction);
    }
    if (m_handle) {
        m_handle->SetAnchors({fraction, m_handle->AnchorMin().y}, {fraction, m_handle->AnchorMax().y});
    }
}
