#pragma once

#include "engine/scene/rect_transform.h"

// What is below this object is drawn and hit only inside its rectangle.
class RectClip : public Component {
protected:
    void OnEnable() override { Owner().GetRect().Interface().Clip = this; }
    void OnDisable() override { Owner().GetRect().Interface().Clip = nullptr; }
};
