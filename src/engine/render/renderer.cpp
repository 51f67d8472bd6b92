#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/render/world/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "platform/rasterizer.h"
#include "platform/window.h"

void Renderer::Build(DrawList::Sizes sizes) {
    const Camera* camera = Camera::Main();
    const glm::ivec2 size(Screen::Size);
    m_list.Begin(size.x, size.y, camera ? camera->m_background : Color::Black(), sizes);
    if (camera) {
        m_list.SetPixelSnapping(false);
        m_world.Draw(m_list, *camera);
        m_list.SetPixelSnapping(true);
    }
    Log::Guard([this] { Canvas::DrawAll(m_list); });
}

void Renderer::Present(Window& window, int maxFrameRate) {
    window.Present(m_list.Finish(), maxFrameRate);
}

Bitmap Renderer::Screenshot() {
    Build(DrawList::Sizes::AlwaysExact);
    return Rasterizer::Draw(m_list.Finish());
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) {
    Rasterizer::SavePng(Screenshot(), path);
}
