#pragma once

#include "platform/picture.h"

#include <filesystem>

// Draws pictures with no graphics card, by a card's rules: sub-pixel vertices, bilinear filtering, and shared edges
// covered exactly once. SDL's own software renderer has none of the first two and cannot blend premultiplied colours.
namespace Rasterizer {

Bitmap Draw(const Picture& picture);
// Throws std::runtime_error when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace Rasterizer
