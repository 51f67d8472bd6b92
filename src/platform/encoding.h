#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Byte strings in and out: compression, digests and their printable forms.
namespace Encoding {

constexpr std::size_t MaxGunzipSize = 256 << 20;

std::string Gzip(std::string_view bytes);
// Nothing when the input is damaged, cut short, or would unpack to more than maxSize bytes.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxSize = MaxGunzipSize);

// The 16 raw bytes of the digest.
std::string Md5(std::string_view bytes);

// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
// Digits of either case; spaces may stand between the bytes.
std::optional<std::string> FromHex(std::string_view text);

// Escapes everything but letters, digits and "-._~", as the value of a URL query needs.
std::string PercentEncode(std::string_view text);

} // namespace Encoding
