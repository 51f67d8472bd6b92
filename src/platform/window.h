#pragma once

#include "platform/host_event.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Bitmap;
struct Picture;
struct PixelRect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

struct WindowOptions {
    std::string title = {};
    int width = 540;
    int height = 960;
};

// The resizable desktop window. Runs with no display have none: they draw through `Rasterizer` when they want a
// picture.
class Window {
public:
    // Throws std::runtime_error, with a message fit for the user, when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels, which on a dense display are more than the size asked for.
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The next waiting event, if any.
    std::optional<HostEvent> Poll();
    // Shows the picture and waits for the display, so that a loop around it never spins. The frames are paced from
    // one to the next, drawing and presenting included, at the display's rate or at `maxFrameRate` if that is lower.
    void Present(const Picture& picture, int maxFrameRate = 0);

    // Whether the graphics card keeps a copy of the textures, so that a picture's textures need hold only the areas
    // that have changed since it was last presented. A window drawn in software needs them whole.
    bool KeepsTextures() const { return m_renderer != nullptr; }
    // Names the copies on the card, and changes when they are lost with the graphics device and made again whole.
    // Distinct across windows.
    uint64_t TextureSet() const { return m_textureSet; }
    // Copies pixels into an area of the card's copy of texture `index`, made first if it is missing or of another size.
    // What a texture that was made here holds outside the areas copied into it is undefined.
    void CopyToTexture(size_t index, int width, int height, const PixelRect& area, const Bitmap& pixels);

private:
    void Close();
    void Measure();
    std::optional<HostEvent> Translate(const SDL_Event& event);
    std::optional<HostEvent> TranslateWindowEvent(int id);
    HostEvent PointerEvent(HostEvent::Type type, int x, int y) const;
    void UploadTextures(const Picture& picture);
    // Whether the texture had to be made.
    bool MakeTexture(size_t index, int width, int height);
    void DestroyTextures();
    void DrawOnCard(const Picture& picture);
    void DrawInSoftware(const Picture& picture);
    void WaitForNextFrame(int maxFrameRate);

    SDL_Window* m_window = nullptr;
    // Empty when no graphics card can be used.
    SDL_Renderer* m_renderer = nullptr;
    std::vector<SDL_Texture*> m_textures;
    int m_width = 0;
    int m_height = 0;
    float m_pixelsPerPoint = 1;
    uint64_t m_textureSet = 0;
    bool m_minimized = false;
    // Since the last frame was drawn.
    bool m_texturesMade = false;
    std::chrono::steady_clock::time_point m_nextFrame;
};

// The desktop's clipboard while a window is open; otherwise one that is private to the process.
namespace Clipboard {

std::string Text();
void SetText(const std::string& text);

} // namespace Clipboard
