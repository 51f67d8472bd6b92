#pragma once

#include <optional>
#include <string>
#include <string_view>

// Authenticated encryption with AES-256-GCM.
namespace Cipher {

constexpr size_t KeySize = 32;

// Unpredictable bytes, fit for keys and tokens.
std::string RandomBytes(size_t count);

// Gives a fresh nonce, the encrypted data and its tag.
std::string Seal(std::string_view key, std::string_view data);
// None if the key is not the one that sealed it, or if any byte has changed since.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

} // namespace Cipher
