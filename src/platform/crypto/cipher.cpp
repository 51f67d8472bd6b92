/*
 * Seals data into one string laid out as nonce, encrypted data and tag, and opens it again. Both
 * directions work out the three positions from the fixed sizes, so a change to the layout has to
 * be made in both and makes stored data unreadable.
 */
#include "platform/crypto/cipher.h"

#include "platform/crypto/openssl_handle.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Cipher {
namespace {

using Context = OpenSslHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

// This is the nonce length OpenSSL assumes for GCM, so neither direction sets it.
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

} // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(BytesOf(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of randomness");
    }
    return bytes;
}

std::string Seal(std::string_view key, std::string_view data) {
    std::string sealed = RandomBytes(NonceSize);
    // Five bytes of data give 12 + 5 + 16 = 33, since GCM adds no padding.
    sealed.resize(NonceSize + data.size() + TagSize);
    uint8_t* body = BytesOf(sealed) + NonceSize;
    uint8_t* tag = body + data.size();
    const Context context(EVP_CIPHER_CTX_new());
    int size = 0;
    // The key length is tested first because OpenSSL reads 32 bytes through the pointer whatever
    // the view holds.
    if (key.size() != KeySize ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(sealed)) != 1 ||
        EVP_EncryptUpdate(context.get(), body, &size, BytesOf(data), static_cast<int>(data.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), tag, &size) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag) != 1) {
        throw std::runtime_error("Could not encrypt");
    }
    return sealed;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
    // Also keeps the subtraction below from wrapping around; exactly 28 bytes is valid and stands
    // for empty data.
    if (key.size() != KeySize || sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    std::string data(sealed.size() - NonceSize - TagSize, '\0');
    // A copy, since the control call takes a pointer that is not const.
    std::string tag(sealed.end() - TagSize, sealed.end());
    const uint8_t* body = BytesOf(sealed) + NonceSize;
    const Context context(EVP_CIPHER_CTX_new());
    int size = 0;
    // The tag has to be set before the final call, which compares it. Until that succeeds the
    // decrypted bytes are unverified, so a failure returns none of them.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(sealed)) != 1 ||
        EVP_DecryptUpdate(context.get(), BytesOf(data), &size, body, static_cast<int>(data.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), nullptr, &size) != 1) {
        return std::nullopt;
    }
    return data;
}

} // namespace Cipher
