#pragma once

#include "content/kit/theme.h"
#include "engine/render/sprite.h"

// The nine-slice pictures that panels, buttons and bars are made of.
namespace Shapes {

// White and without an outline, for tinting.
Ptr<const Sprite> Rounded(float radius = Metrics::Radius);
Ptr<const Sprite> Outlined(Color fill, float radius = Metrics::Radius, Color outline = Palette::Ink);
// Outlined, with a shine on top and a darker lower edge.
Ptr<const Sprite> Chunky(Color fill);
// A banner with forked ends; it stretches sideways.
Ptr<const Sprite> Ribbon(Color fill);

} // namespace Shapes
