/*
 * Creates, stores and uses secp256k1 keys. An EcdsaKey holds the secret and the public point as
 * raw bytes, and an OpenSSL key is built from them by Import for each signature or verification.
 * Generate and FromDer are the two ways to a key here: one reads the numbers out of a new OpenSSL
 * key, the other cuts them from a fixed layout that ToDer writes. Signatures are made over the
 * SHA-256 digest of the message.
 */
#include "platform/crypto/ecdsa_key.h"

#include "platform/crypto/openssl_handle.h"

#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <stdexcept>

namespace {

using namespace std::string_view_literals;
using Key = OpenSslHandle<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = OpenSslHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using DigestContext = OpenSslHandle<EVP_MD_CTX, EVP_MD_CTX_free>;
using Number = OpenSslHandle<BIGNUM, BN_clear_free>;

constexpr char Curve[] = "secp256k1";
constexpr size_t NumberSize = 32;
constexpr char UncompressedPoint = 0x04;

// SEQUENCE { INTEGER 1, OCTET STRING secret, [0] { OID secp256k1 }, [1] { 00 04 X Y } }. Unlike the standard
// encoding, [1] holds the point without a BIT STRING around it, so the library can neither write nor read this.
constexpr auto BeforeSecret = "\x30\x72\x02\x01\x01\x04\x20"sv;
// The sv suffix matters, as it counts the zero bytes inside; a view made from a plain pointer
// would end at the first.
constexpr auto BeforePublicKey = "\xA0\x07\x06\x05\x2B\x81\x04\x00\x0A\xA1\x42\x00\x04"sv;
// With the 64 bytes that Generate makes for X and Y, this is 7 + 32 + 13 + 64 = 116.
constexpr size_t DerSize = BeforeSecret.size() + NumberSize + BeforePublicKey.size() + EcdsaKey::PublicKeySize;

std::string ReadPaddedNumber(const Key& key, const char* name) {
    // Starting from null makes OpenSSL allocate the number, which then belongs to the caller;
    // Number wipes it on release. If the read fails it stays null and is caught below.
    BIGNUM* raw = nullptr;
    EVP_PKEY_get_bn_param(key.get(), name, &raw);
    const Number number(raw);
    std::string bytes(NumberSize, '\0');
    // Pads with leading zeros, so a value that fits in 31 bytes still takes 32. The fixed offsets
    // in FromDer rely on that.
    if (!number || BN_bn2binpad(number.get(), BytesOf(bytes), NumberSize) < 0) {
        throw std::runtime_error("Could not read the generated key");
    }
    return bytes;
}

// Empty when the point is not on the curve. Without a secret the key can only verify.
Key Import(std::string_view publicKey, std::string_view secret = {}) {
    // The stored public key lacks the prefix byte that OpenSSL expects before X and Y. The builder
    // keeps references to this string and to the number below, so both have to live until the
    // parameters are made.
    const std::string point = UncompressedPoint + std::string(publicKey);
    const Number number(BN_bin2bn(BytesOf(secret), static_cast<int>(secret.size()), nullptr));
    const OpenSslHandle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, Curve, 0);
    OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size());
    if (!secret.empty()) {
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PRIV_KEY, number.get());
    }
    const OpenSslHandle<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* key = nullptr;
    // On failure the pointer stays null and the caller gets an empty Key.
    if (EVP_PKEY_fromdata_init(context.get()) == 1) {
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get());
    }
    return Key(key);
}

bool IsConsistent(const Key& key) {
    // The check covers the pair as well, so a secret that does not belong to the public key is
    // refused.
    return key && EVP_PKEY_check(KeyContext(EVP_PKEY_CTX_new(key.get(), nullptr)).get()) == 1;
}

} // namespace

EcdsaKey::EcdsaKey(std::string secret, std::string publicKey)
    : m_secret(std::move(secret)), m_publicKey(std::move(publicKey)) {}

EcdsaKey EcdsaKey::Generate() {
    const Key key(EVP_EC_gen(Curve));
    if (!key) {
        throw std::runtime_error("Could not generate a key");
    }
    return {ReadPaddedNumber(key, OSSL_PKEY_PARAM_PRIV_KEY),
            ReadPaddedNumber(key, OSSL_PKEY_PARAM_EC_PUB_X) + ReadPaddedNumber(key, OSSL_PKEY_PARAM_EC_PUB_Y)};
}

std::optional<EcdsaKey> EcdsaKey::FromDer(std::string_view der) {
    // With the exact length known, the cuts below stay in range.
    if (der.size() != DerSize) {
        return std::nullopt;
    }
    EcdsaKey key(std::string(der.substr(BeforeSecret.size(), NumberSize)),
                 std::string(der.substr(DerSize - PublicKeySize)));
    // Encoding the parts again and comparing checks all the fixed bytes at once, including those
    // between the secret and the public key.
    if (key.ToDer() != der || !IsConsistent(Import(key.m_publicKey, key.m_secret))) {
        return std::nullopt;
    }
    return key;
}

bool EcdsaKey::Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    const Key key = Import(publicKey);
    const DigestContext context(EVP_MD_CTX_new());
    // A public key that is malformed or off the curve makes Import return an empty key, which
    // gives false here, just as a wrong signature does.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), BytesOf(signature), signature.size(), BytesOf(message), message.size()) == 1;
}

std::string EcdsaKey::ToDer() const {
    return std::string(BeforeSecret).append(m_secret).append(BeforePublicKey).append(m_publicKey);
}

std::string EcdsaKey::Sign(std::string_view message) const {
    const Key key = Import(m_publicKey, m_secret);
    const DigestContext context(EVP_MD_CTX_new());
    // This is the largest size a signature can take. The DER form varies with its two numbers, so
    // OpenSSL writes the real length into size and the string is cut to it: 72 bytes reserved may
    // end as 70.
    std::string signature(EVP_PKEY_get_size(key.get()), '\0');
    size_t size = signature.size();
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), BytesOf(signature), &size, BytesOf(message), message.size()) != 1) {
        throw std::runtime_error("Could not sign");
    }
    signature.resize(size);
    return signature;
}
