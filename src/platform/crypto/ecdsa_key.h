#pragma once

#include <optional>
#include <string>
#include <string_view>

// A key pair on the curve secp256k1. Signatures are DER-encoded ECDSA over SHA-256.
class EcdsaKey {
public:
    static constexpr size_t PublicKeySize = 64;

    static EcdsaKey Generate();
    // Reads what `ToDer` wrote; none if it is anything else, or if its two halves do not belong together.
    static std::optional<EcdsaKey> FromDer(std::string_view der);
    static bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

    std::string ToDer() const;
    // X then Y, 32 bytes each, without a prefix.
    const std::string& PublicKey() const { return m_publicKey; }
    std::string Sign(std::string_view message) const;

private:
    EcdsaKey(std::string secret, std::string publicKey);

    std::string m_secret;
    std::string m_publicKey;
};
