#pragma once

#include "engine/scene/object.h"

// The action of an info button: a title and a description, in a dialog or a tooltip.
class ShowInfoView : public Component {
public:
    enum class Type { Dialog, Tooltip };

    Type m_type = Type::Dialog;
    std::string m_textIDTitle;
    std::string m_textIDDescription;

    void Prepare(std::string title, std::string description);
    void OnClick();
};
