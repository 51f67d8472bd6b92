#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/world/world_pass.h"

#include <filesystem>

class Window;

// The frame's draw step, at the size of `Screen`. Building is cheap and needs no display; pixels are made only for a
// window or a screenshot.
class Renderer {
public:
    // Collects the main camera's view of the world, and the canvases over it.
    void Build() { Build(DrawList::Sizes::WhenSteady); }
    // Shows what was last built, and waits for the next frame's turn (see Window::Present).
    void Present(Window& window, int maxFrameRate = 0);

    // These build the frame anew, with everything as sharp as it is once it has stood still.
    Bitmap Screenshot();
    // Throws std::runtime_error when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& path);

    DrawList& List() { return m_list; }

private:
    void Build(DrawList::Sizes sizes);

    DrawList m_list;
    WorldPass m_world;
};
