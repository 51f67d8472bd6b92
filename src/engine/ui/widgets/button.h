#pragma once

#include "engine/ui/widgets/control.h"

// Raises OnClick when it is pressed and released in place.
class Button : public Control, public IPointerClickHandler {
public:
    Signal<> OnClick;

    void OnPointerClick(PointerEvent&) override {
        if (IsInteractable()) {
            OnClick.Raise();
        }
    }
};
