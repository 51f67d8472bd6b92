#pragma once

#include "engine/ui/image.h"

namespace SpriteUtils {

// For a sprite from a column that may be blank: without one the image draws nothing, instead of a solid rectangle.
inline void Show(Image& image, Ptr<const Sprite> sprite) {
    image.SetSprite(sprite);
    image.SetEnabled(static_cast<bool>(sprite));
}

} // namespace SpriteUtils
