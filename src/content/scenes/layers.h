#pragma once

class Object;

// The sorting orders of the root canvases, from back to front.
namespace CanvasOrder {
inline constexpr int Battle = -10;
inline constexpr int Main = 0;
inline constexpr int Tutorial = 50;
// What a tutorial lifts above its dimming lies between these two.
inline constexpr int TutorialFront = 1100;
inline constexpr int Overlay = 2000;
inline constexpr int Developer = 3000;
} // namespace CanvasOrder

// The "Overlay" layer that both scenes have: dialogs that stand above every screen.
void BuildOverlayLayer(Object& roots);
