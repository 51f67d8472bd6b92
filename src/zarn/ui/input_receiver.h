#pragma once

#include "engine/ui/graphic.h"

namespace Zarn {

// An invisible surface that catches the pointer.
class InputReceiver : public Graphic {
public:
    void Draw(DrawList&, const Affine&, Color) override {}
};

} // namespace Zarn
