#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/world/world_pass.h"

#include <filesystem>
#include <optional>

class Window;

// The frame's draw step, at the size of `Screen`. Building is cheap and needs no display; pixels are made only for a
// window or a screenshot.
class Renderer {
public:
    // Collects the main camera's view of the world, and the canvases over it. While nothing has changed that would
    // change the picture, the last one stands.
    void Build() { Build(DrawList::Sizes::WhenSteady); }
    // Shows what was last built, and waits for the next frame's turn (see Window::Present). Where the graphics card
    // keeps the atlas, new pictures go there as they are painted, and the pages in memory hold none of them.
    void Present(Window& window, int maxFrameRate = 0);

    // These build the frame anew, with everything as sharp as it is once it has stood still.
    Bitmap Screenshot();
    // Throws std::runtime_error when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& path);

    DrawList& List() { return m_list; }
    // On at first. Off, every frame is built anew from nothing, which is for comparing.
    void SetKeeping(bool keeping);

private:
    // What a frame was built from, besides the scene.
    struct Built {
        uint64_t Changes = 0;
        glm::ivec2 Size{0};
        Color Background;
        DrawList::Sizes Sizes = DrawList::Sizes::WhenSteady;
        int Quality = 0;
        bool HasCamera = false;

        bool operator==(const Built&) const = default;
    };

    void Build(DrawList::Sizes sizes);
    // Places and paints every picture in use again, as drawing needs when the pages no longer hold them all.
    void Refill();

    DrawList m_list;
    WorldPass m_world;
    std::optional<Built> m_built;
    // The copies on the card that alone hold some of the pictures, if any.
    std::optional<uint64_t> m_textureSet;
    bool m_keeping = true;
};
