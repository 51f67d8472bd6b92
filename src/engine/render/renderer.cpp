#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/render/quality.h"
#include "engine/render/world/camera.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "platform/rasterizer.h"
#include "platform/window.h"

void Renderer::Build(DrawList::Sizes sizes) {
    const Camera* camera = Camera::Main();
    const Built built = {
        SceneChanges::all,   glm::ivec2(Screen::Size), camera ? camera->m_background : Color::Black(), sizes,
        Quality::GetLevel(), camera != nullptr};
    if (m_keeping && built == m_built && m_list.IsSettled()) {
        return;
    }
    m_built = built;
    m_list.Begin(built.Size.x, built.Size.y, built.Background, sizes);
    if (camera) {
        m_list.SetPixelSnapping(false);
        m_world.Draw(m_list, *camera);
        m_list.SetPixelSnapping(true);
    }
    try {
        Canvas::DrawAll(m_list);
    } catch (...) {
        // Drawn again in the next frame, in case that goes better.
        m_list.MarkUnsettled();
        Log::Exception(std::current_exception());
    }
}

void Renderer::SetKeeping(bool keeping) {
    m_keeping = keeping;
    m_list.SetKeeping(keeping);
    m_world.SetKeeping(keeping);
}

void Renderer::Refill() {
    m_list.GetAtlas().Refill();
    m_built.reset();
    m_textureSet.reset();
}

void Renderer::Present(Window& window, int maxFrameRate) {
    Atlas& atlas = m_list.GetAtlas();
    // The graphics device was lost, or this is another window. Or a page is about to be made on the card, and its
    // memory taken, for one frame only. Built again, a frame overflows at most once more, when its pages grow.
    const bool lost = !atlas.HasAllPixels() && m_textureSet != window.TextureSet();
    for (bool again = lost; again || (window.KeepsTextures() && atlas.HasOverflowed()); again = false) {
        Refill();
        Build(DrawList::Sizes::WhenSteady);
    }
    if (window.KeepsTextures()) {
        // Each picture goes to the card as it is painted, so that a new screen's many pictures do not take the pages'
        // memory at once.
        atlas.PaintInto([&](int page, int pageHeight, const PixelRect& area, const Bitmap& pixels) {
            window.CopyToTexture(page, Atlas::PageSize, pageHeight, area, pixels);
        });
    }
    window.Present(m_list.Finish(), maxFrameRate);
    if (window.KeepsTextures()) {
        atlas.DiscardPixels();
        m_textureSet = window.TextureSet();
    }
}

Bitmap Renderer::Screenshot() {
    if (!m_list.GetAtlas().HasAllPixels()) {
        Refill();
    }
    Build(DrawList::Sizes::AlwaysExact);
    return Rasterizer::Draw(m_list.Finish());
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) {
    Rasterizer::SavePng(Screenshot(), path);
}
