/*
 * Opens an SDL window, turns SDL's events into HostEvents and shows Pictures, on the graphics card
 * when a suitable renderer can be made and otherwise through Rasterizer and the window's surface.
 * Poll drains SDL's queue through Translate, which also updates the measured size, the minimized
 * flag and the textures, so this state is current only while the caller keeps polling. Present
 * draws unless the window is minimized, then waits until the next frame is due. Textures on the
 * card persist between frames and match the picture's textures by index. The clipboard functions
 * at the end use SDL only while its video subsystem is running.
 */
#include "platform/window.h"

#include "platform/picture.h"
#include "platform/rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

namespace {

using Type = HostEvent::Type;

constexpr int MinimumWidth = 180;
constexpr int MinimumHeight = 320;
constexpr int TitleBarHeight = 48;
constexpr int DefaultRefreshRate = 60;

// Holds the text while SDL's video is not running. It is not handed over to the desktop's
// clipboard when a window opens.
std::string privateClipboard;
// Shared by all windows and incremented before use, so the first set is 1 and no two sets have the
// same number.
uint64_t lastTextureSet = 0;

// The colours already hold their alpha, so the source is added at full weight: result = source +
// destination * (1 - alpha). Half-transparent white is stored as 0.5 and gives 0.5 over black;
// ordinary alpha blending would multiply again and give 0.25.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// With no display SDL falls back to a driver that shows nothing.
bool HasDisplay() {
    // SDL's video must be initialised first: until then the driver's name is null, which a
    // string_view cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// The size asked for, shrunk in proportion when the desktop is not that tall.
SDL_Point FitToDesktop(int width, int height) {
    SDL_Rect desktop;
    // The title bar counts towards the height. If the desktop cannot be measured, the size is left
    // as asked.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || height + TitleBarHeight <= desktop.h) {
        return {width, height};
    }
    // For 540 by 960 on a desktop 768 high, the height becomes 768 - 48 = 720 and the width 540 *
    // 720 / 960 = 405. The multiplication comes first because 720 / 960 is 0 in whole numbers.
    const int fitted = std::max(MinimumHeight, desktop.h - TitleBarHeight);
    return {width * fitted / height, fitted};
}

// Relies on the letters, the digits and the function keys each being consecutive in Key, in SDL's
// order. A key inserted into one of these runs would shift all that follow it.
Key Nth(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return Nth(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return Nth(Key::Digit0, code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return Nth(Key::F1, code - SDLK_F1);
    }
    // Left and right modifiers become one key, as do both Enter keys, and the system's back button
    // acts as Escape. Codes that are not here or in the ranges above give Key::None.
    static constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
        {SDLK_BACKQUOTE, Key::Backquote},
    };
    for (const auto& [named, key] : Named) {
        if (named == code) {
            return key;
        }
    }
    return Key::None;
}

std::optional<HostEvent> KeyEvent(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.sym);
    if (key == Key::None) {
        return std::nullopt;
    }
    // The modifiers are those SDL recorded with the event, from either side of the keyboard.
    return HostEvent{.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                     .key = key,
                     .repeat = event.repeat != 0,
                     .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                     .control = (event.keysym.mod & KMOD_CTRL) != 0};
}

// Other buttons, such as the side buttons of a mouse, give nothing, so neither their press nor
// their release is reported.
std::optional<PointerButton> ToButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

Window::Window(const WindowOptions& options) : m_textureSet(++lastTextureSet) {
    // Hints are read when the window or the renderer is made, so they are set before both. This
    // one lets the click that focuses the window count as a click in it too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // We draw only textured triangles that are tinted, which OpenGL's fixed pipeline draws alike. The renderer's own
    // shaders are all compiled as it is made, most of them for video formats that we never draw: under a software
    // OpenGL that holds about 6 MB.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    // A constructor that throws never gets its destructor run, so each failure here calls Close
    // itself.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }

    const SDL_Point size = FitToDesktop(options.width, options.height);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        // Copied before Close, because shutting SDL down may discard the error text.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("Cannot open a window: " + reason);
    }
    SDL_SetWindowMinimumSize(m_window, MinimumWidth, MinimumHeight);

    // Failing to get a renderer is not an error: m_renderer stays null and the window is drawn in
    // software.
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Setting the mode also tests whether the renderer supports it. One that does not is given up,
    // and the pointer cleared, so that KeepsTextures reports false and DrawInSoftware can take the
    // window's surface, which SDL does not allow beside a renderer.
    if (m_renderer && SDL_SetRenderDrawBlendMode(m_renderer, PremultipliedBlend()) != 0) {
        SDL_DestroyRenderer(std::exchange(m_renderer, nullptr));
    }
    Measure();
}

Window::~Window() {
    Close();
}

// Copes with a window that is only partly made. Destroying the renderer frees its textures as
// well, so m_textures needs no loop here. SDL_Quit ends all of SDL's subsystems, not just video.
void Window::Close() {
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_window) {
        SDL_DestroyWindow(m_window);
    }
    SDL_Quit();
}

void Window::Measure() {
    int widthInPoints = 0;
    SDL_GetWindowSize(m_window, &widthInPoints, nullptr);
    SDL_GetWindowSizeInPixels(m_window, &m_width, &m_height);
    // A window 540 points wide with 1080 pixels gives 2. The lower bound of 1 avoids dividing by
    // zero.
    m_pixelsPerPoint = static_cast<float>(m_width) / std::max(1, widthInPoints);
}

std::optional<HostEvent> Window::Poll() {
    // Events with no translation are skipped, though their side effects still happen, so an empty
    // result means that the queue is empty.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

// SDL reports a touch as the left mouse button too, so fingers need no events of their own.
std::optional<HostEvent> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return PointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ToButton(event.button.button)) {
            const Type type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
            HostEvent result = PointerEvent(type, event.button.x, event.button.y);
            result.button = *button;
            return result;
        }
        return std::nullopt;
    // Here x and y are the distance scrolled, possibly a fraction of a step, and not a position.
    case SDL_MOUSEWHEEL: return HostEvent{.type = Type::Wheel, .x = event.wheel.preciseX, .y = event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyEvent(event.key);
    case SDL_TEXTINPUT: return HostEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window.event);
    // Yields no event: the caller learns of the loss from the changed TextureSet.
    case SDL_RENDER_DEVICE_RESET: DestroyTextures(); return std::nullopt;
    case SDL_QUIT: return HostEvent{.type = Type::Quit};
    default: return std::nullopt;
    }
}

std::optional<HostEvent> Window::TranslateWindowEvent(int id) {
    switch (id) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Measure();
        return HostEvent{.type = Type::Resize, .x = static_cast<float>(m_width), .y = static_cast<float>(m_height)};
    case SDL_WINDOWEVENT_LEAVE: return HostEvent{.type = Type::PointerLeave};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Reports only a real change, so maximizing a visible window, or restoring it from that,
        // sends no Resume.
        if (const bool minimized = id == SDL_WINDOWEVENT_MINIMIZED; minimized != m_minimized) {
            m_minimized = minimized;
            return HostEvent{.type = minimized ? Type::Pause : Type::Resume};
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

// Takes the centre of the point, scales it to pixels and flips y to grow upwards. At 2 pixels per
// point and a height of 1920, the point (10, 0) becomes (21, 1919).
HostEvent Window::PointerEvent(Type type, int x, int y) const {
    return {.type = type, .x = (x + 0.5f) * m_pixelsPerPoint, .y = m_height - (y + 0.5f) * m_pixelsPerPoint};
}

void Window::Present(const Picture& picture, int maxFrameRate) {
    // Areas that change while the window is minimized stay listed in the picture, and go up with
    // the first frame drawn afterwards.
    if (!m_minimized) {
        m_renderer ? DrawOnCard(picture) : DrawInSoftware(picture);
    }
    WaitForNextFrame(maxFrameRate);
}

// Makes the card's textures match the picture's, then empties the lists of changed areas even
// though the picture is const. An area is therefore sent once.
void Window::UploadTextures(const Picture& picture) {
    while (m_textures.size() > picture.Textures.size()) {
        SDL_DestroyTexture(m_textures.back());
        m_textures.pop_back();
    }
    for (size_t i = 0; i < picture.Textures.size(); ++i) {
        auto& [image, changed] = picture.Textures[i];
        if (MakeTexture(i, image.Width, image.Height)) {
            // A new texture has no contents yet, so the whole image replaces whatever areas were
            // listed.
            changed = {{0, 0, image.Width, image.Height}};
        }
        for (const PixelRect& area : changed) {
            const SDL_Rect rect = {area.X, area.Y, area.Width, area.Height};
            // The source starts at the area's first pixel but steps by a full row of the image.
            SDL_UpdateTexture(m_textures[i], &rect, &image.At(area.X, area.Y),
                              image.Width * static_cast<int>(sizeof(Pixel)));
        }
        changed.clear();
    }
}

// Unlike in UploadTextures, the bitmap holds the area alone, so reading starts at its first pixel
// and steps by its own width. It must be at least as large as the area.
void Window::CopyToTexture(size_t index, int width, int height, const PixelRect& area, const Bitmap& pixels) {
    if (!m_renderer) {
        return;
    }
    MakeTexture(index, width, height);
    const SDL_Rect rect = {area.X, area.Y, area.Width, area.Height};
    SDL_UpdateTexture(m_textures[index], &rect, pixels.Pixels.data(), pixels.Width * static_cast<int>(sizeof(Pixel)));
}

bool Window::MakeTexture(size_t index, int width, int height) {
    // A missing texture counts as 0 by 0, and so differs from any real size.
    int madeWidth = 0, madeHeight = 0;
    if (index < m_textures.size()) {
        SDL_QueryTexture(m_textures[index], nullptr, nullptr, &madeWidth, &madeHeight);
    }
    if (madeWidth == width && madeHeight == height) {
        return false;
    }
    if (index < m_textures.size()) {
        SDL_DestroyTexture(m_textures[index]);
    } else {
        // An index beyond the end leaves null slots before it, which are filled when their own
        // textures are made.
        m_textures.resize(index + 1, nullptr);
    }
    m_textures[index] = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // Blend and scale modes belong to each texture, so they are set again whenever one is made.
    SDL_SetTextureBlendMode(m_textures[index], PremultipliedBlend());
    SDL_SetTextureScaleMode(m_textures[index], SDL_ScaleModeLinear);
    m_texturesMade = true;
    return true;
}

void Window::DestroyTextures() {
    std::ranges::for_each(m_textures, SDL_DestroyTexture);
    m_textures.clear();
    // With the list empty, the next upload makes every texture again and sends it whole; the new
    // number tells the caller that whole images are needed.
    m_textureSet = ++lastTextureSet;
}

void Window::DrawOnCard(const Picture& picture) {
    UploadTextures(picture);
    SDL_SetRenderDrawColor(m_renderer, picture.Background.R, picture.Background.G, picture.Background.B, 255);
    SDL_RenderClear(m_renderer);
    if (std::exchange(m_texturesMade, false)) {
        // Making a texture turns texturing off in the fixed pipeline, behind the renderer's record of its state, so
        // that the next textured triangles would come out in flat colours. An untextured triangle, which covers
        // nothing, sets the record right.
        const SDL_Vertex none[3] = {};
        SDL_RenderGeometry(m_renderer, nullptr, none, 3, nullptr, 0);
    }
    for (const Batch& batch : picture.Batches) {
        const SDL_Rect clip = {batch.Clip.X, batch.Clip.Y, batch.Clip.Width, batch.Clip.Height};
        SDL_RenderSetClipRect(m_renderer, &clip);
        // SDL reads position, tint and texture coordinates from interleaved vertices, stepping by
        // sizeof(Vertex). Indices count from the batch's first vertex: with FirstVertex 8, index 3
        // means Vertices[11].
        const Vertex& first = picture.Vertices[batch.FirstVertex];
        SDL_RenderGeometryRaw(m_renderer, m_textures[batch.TextureIndex], &first.X, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.Tint), sizeof(Vertex), &first.U, sizeof(Vertex),
                              batch.VertexCount, &picture.Indices[batch.FirstIndex], batch.IndexCount, sizeof(int));
    }
    // The clip is kept by the renderer and would otherwise carry over into later drawing.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderPresent(m_renderer);
}

void Window::DrawInSoftware(const Picture& picture) {
    const Bitmap bitmap = Rasterizer::Draw(picture);
    for (Texture& texture : picture.Textures) {
        texture.Changed.clear();
    }
    // Fetched anew for each frame, since resizing the window invalidates the old surface.
    if (SDL_Surface* surface = SDL_GetWindowSurface(m_window)) {
        // Just after a resize the picture and the surface can differ in size, so only the part
        // they share is copied.
        SDL_ConvertPixels(std::min(surface->w, bitmap.Width), std::min(surface->h, bitmap.Height),
                          SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), bitmap.Width * static_cast<int>(sizeof(Pixel)),
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(m_window);
    }
}

// Vertical sync normally paces the loop. This holds it back when there is none: each frame is due one period after
// the last was, however long its work and its presenting took, so the rate holds as long as they fit in the period.
// The period is a little shorter than the display's, so that a synchronised frame is never made late; a frame that is
// late already starts the count again rather than hurrying the next ones.
void Window::WaitForNextFrame(int maxFrameRate) {
    using Clock = std::chrono::steady_clock;
    SDL_DisplayMode mode = {};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    int rate = mode.refresh_rate > 0 ? mode.refresh_rate : DefaultRefreshRate;
    rate = maxFrameRate > 0 ? std::min(rate, maxFrameRate) : rate;
    // At 60 Hz the period is 0.995 / 60 s, about 16.58 ms instead of 16.67. The first frame was
    // due at the clock's epoch, so it is late and does not sleep.
    m_nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.995 / rate));
    const Clock::time_point now = Clock::now();
    if (m_nextFrame <= now) {
        m_nextFrame = now;
    } else {
        std::this_thread::sleep_until(m_nextFrame);
    }
}

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return privateClipboard;
    }
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL hands over a copy that the caller has to free.
    SDL_free(text);
    return result;
}

void Clipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    } else {
        privateClipboard = text;
    }
}
