#pragma once

#include "engine/input/pointer_event.h"

// Base of the widgets that can be pressed and switched off. It has no look of its own: a skin follows OnStateChanged.
class Control : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // It was pressed, released, or made interactable or not.
    Signal<> OnStateChanged;

    // Also false under a canvas group that is not interactable.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return m_interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void SetState(bool& field, bool value);

    bool m_interactable = true;
    bool m_pressed = false;
};
