/*
 * Names the colours and sizes that the interface builders share, as compile-time constants with no
 * state. Shapes derives its stroke inset from the outline width, and the dialog and shop builders
 * take widths, paddings and text sizes from here, so a change reaches them all together.
 */
#pragma once

#include "base/color.h"

// The game's colours.
namespace Palette {

inline constexpr Color Ink = Color::Hex(0x1d1638);
inline constexpr Color BackgroundTop = Color::Hex(0x4b3aa8);
inline constexpr Color BackgroundBottom = Color::Hex(0x2a2060);
inline constexpr Color Surface = Color::Hex(0x382c80);
inline constexpr Color Paper = Color::Hex(0xf4efff);
// A recess in paper.
inline constexpr Color Shade = Color::Hex(0xddd4f7);
// Secondary text on a dark ground.
inline constexpr Color Muted = Color::Hex(0xb3a8e8);
inline constexpr Color Grey = Color::Hex(0x9a94b8);
inline constexpr Color White = Color::White();
inline constexpr Color Violet = Color::Hex(0x6c4cf0);
inline constexpr Color Gold = Color::Hex(0xffc53d);
inline constexpr Color Orange = Color::Hex(0xffa53d);
inline constexpr Color Green = Color::Hex(0x4cd964);
inline constexpr Color Blue = Color::Hex(0x4f8cff);
inline constexpr Color Red = Color::Hex(0xff5d5d);
inline constexpr Color Cyan = Color::Hex(0x5ee0ff);

} // namespace Palette

// The game's sizes, in the units of a 1080 by 1920 canvas.
namespace Metrics {

inline constexpr float Margin = 40;
inline constexpr float Spacing = 24;
inline constexpr float Outline = 6;
// The default corner of Rounded and Outlined, which also use it as the border that must not
// stretch.
inline constexpr float Radius = 32;
// Centred on a canvas 1080 wide, this leaves 80 free on either side.
inline constexpr float DialogWidth = 920;
inline constexpr float ButtonHeight = 136;
// The shop page also pads its top by this much, so that its list starts below the bar.
inline constexpr float TopBarHeight = 124;
inline constexpr float BottomBarHeight = 196;

inline constexpr float HugeText = 108;
inline constexpr float TitleText = 72;
inline constexpr float LargeText = 56;
inline constexpr float BodyText = 44;
inline constexpr float SmallText = 34;

} // namespace Metrics
