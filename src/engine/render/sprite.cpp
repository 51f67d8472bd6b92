/*
 * Turns SVG text into sprites and hands out one shared instance per name or per text. Lookups by
 * name read a file on first use and keep the outcome, found or not, while lookups by text parse
 * what the caller passes. Both go through one library behind one mutex, held while a sprite is
 * made, so threads asking for the same key get the same object. The constructor takes size,
 * border, pivot and scale from the parsed root.
 */
#include "engine/render/sprite.h"

#include "base/log.h"
#include "engine/render/svg.h"
#include "platform/files.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {

constexpr std::string_view FlagPrefix = "flags/";
constexpr const char* FlagFolder = "/usr/share/iso-flags-svg/country-4x3";

using SpriteMap = std::map<std::string, std::unique_ptr<Sprite>, std::less<>>;

// Sprites never change and live until the program ends, so a restart of the client leaves this as it is.
struct Library {
    std::mutex Mutex;
    SpriteMap ByName;
    SpriteMap ByText;
};

Library& GetLibrary() {
    static Library library;
    return library;
}

// Atomic because the constructor is public and can run without the library's lock. The first
// sprite gets 1.
std::atomic<uint32_t> lastId = 0;

// Names come from sheets and from the server, so none may lead out of its folder.
std::optional<std::string> ReadSource(std::string_view name) {
    if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos) {
        return std::nullopt;
    }
    if (name.starts_with(FlagPrefix)) {
        return Files::Read(fmt::format("{}/{}.svg", FlagFolder, name.substr(FlagPrefix.size())));
    }
    return Resources::Read(fmt::format("art/{}.svg", name));
}

SpriteBorder ToBorder(const std::vector<float>& margins) {
    switch (margins.size()) {
    case 0: return {};
    case 1:
    // With one number front and back are the same element; 10 and 20 give left 10, top 20, right
    // 10, bottom 20.
    case 2: return {margins.front(), margins.back(), margins.front(), margins.back()};
    case 4: return {margins[0], margins[1], margins[2], margins[3]};
    default: throw std::invalid_argument("data-border takes one, two or four numbers");
    }
}

} // namespace

Ptr<const Sprite> Sprite::Load(std::string_view name) {
    const Ptr<const Sprite> sprite = Find(name);
    if (!sprite) {
        Log::Error("There is no sprite named \"{}\"", name);
    }
    return sprite;
}

Ptr<const Sprite> Sprite::Find(std::string_view name) {
    Library& library = GetLibrary();
    std::unique_lock lock(library.Mutex);
    if (const auto found = library.ByName.find(name); found != library.ByName.end()) {
        return found->second.get();
    }
    // The entry exists before the file is read, so a missing or damaged picture leaves a null that
    // later calls return without reading again.
    std::unique_ptr<Sprite>& sprite = library.ByName[std::string(name)];
    try {
        if (auto source = ReadSource(name)) {
            sprite = std::make_unique<Sprite>(std::string(name), std::move(*source));
        }
    } catch (const std::invalid_argument& error) {
        lock.unlock();
        Log::Error("The sprite \"{}\" is damaged: {}", name, error.what());
    }
    return sprite.get();
}

Ptr<const Sprite> Sprite::FromSvg(std::string_view name, std::string svg) {
    Library& library = GetLibrary();
    const std::lock_guard lock(library.Mutex);
    std::unique_ptr<Sprite>& sprite = library.ByText[svg];
    if (!sprite) {
        // A throw here leaves a null entry, which the next call with this text tries to fill
        // again. A later call's different name is ignored.
        sprite = std::make_unique<Sprite>(std::string(name), std::move(svg));
    }
    return sprite.get();
}

Sprite::Sprite(std::string name, std::string svg)
    : Asset(std::move(name)), m_source(std::make_shared<Svg>(std::move(svg))), m_id(++lastId),
      m_size(m_source->Width(), m_source->Height()), m_border(ToBorder(m_source->Numbers("data-border"))) {
    const auto [left, top, right, bottom] = m_border;
    // Margins may meet but not overlap: 24 + 24 fits a width of 48.
    if (std::min({left, top, right, bottom}) < 0 || left + right > m_size.x || top + bottom > m_size.y) {
        throw std::invalid_argument("data-border does not fit in the picture");
    }
    if (const std::vector<float> pivot = m_source->Numbers("data-pivot"); !pivot.empty()) {
        m_pivot = {pivot.front(), pivot.back()};
    }
    // Zero or less keeps the default, since WorldSize divides by this.
    if (const std::vector<float> units = m_source->Numbers("data-units"); !units.empty() && units[0] > 0) {
        m_unitsPerWorldUnit = units[0];
    }
}
