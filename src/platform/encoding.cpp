/*
 * Converts byte strings between raw, compressed and printable forms with zlib, OpenSSL and fmt. No
 * state survives a call. The decoders answer bad input with an empty optional, while Gzip and Md5
 * throw when the library fails them.
 */
#include "platform/encoding.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

#include <charconv>

namespace Encoding {
namespace {

// The added 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int GzipMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Spelled out as ASCII ranges, since std::isalnum depends on the locale.
bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    // deflateBound gives the worst case for one Z_FINISH call, so no output loop is needed.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = Raw(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = Writable(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    // avail_in has 32 bits: an input of 4 GiB + 10 bytes is cut to 10 by the cast, and total_in
    // then differs from the real size. Without that comparison the short result would pass as
    // complete.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END || stream.total_in != bytes.size()) {
        throw std::length_error("Too much data to compress");
    }
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxSize) {
    z_stream stream{};
    if (bytes.size() > std::numeric_limits<uInt>::max() || inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        return std::nullopt;
    }
    const StreamGuard guard(&stream, inflateEnd);
    stream.next_in = Raw(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string unpacked;
    std::array<unsigned char, 16384> chunk;
    while (true) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        const int status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        // Input that is cut short or empty ends here: with no progress possible, inflate returns
        // Z_BUF_ERROR. Checking the size after every chunk keeps the excess over maxSize to one
        // chunk at most.
        if ((status != Z_OK && status != Z_STREAM_END) || unpacked.size() > maxSize) {
            return std::nullopt;
        }
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                return unpacked;
            }
            // The reset keeps next_in and avail_in, so decoding goes on right behind the last
            // member. Trailing bytes that form no gzip header fail in the next round.
            inflateReset(&stream); // A gzip file may be several members, one after another.
        }
    }
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. 5 bytes need 8 characters,
    // so 9 are reserved and the returned length, 8, is kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // If the text holds nothing but '=', find_last_not_of gives npos, and npos + 1 wraps to 0:
    // "====" has a padding of 4 and is refused.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    const auto isDigit = [](char c) { return IsAlphanumeric(c) || c == '+' || c == '/'; };
    // The library's decoder trims white space at the ends, which would upset the size computed
    // below, so the alphabet is checked first.
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit)) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Writable(bytes), Raw(text), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    // The decoder turns padding into zero bytes. "TQ==" fills 3 bytes, and cutting 2 leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (size_t i = text.find_first_not_of(' '); i != text.npos; i = text.find_first_not_of(' ', i + 2)) {
        const std::string_view digits = text.substr(i, 2);
        unsigned char byte = 0;
        // Both characters must be consumed. "0x" stops after the 0, a sign is not accepted, and a
        // lone last digit gives a length of 1; all of these are refused.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Without the cast, a byte above 0x7F would be formatted as a negative number where
            // char is signed.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

} // namespace Encoding
