#pragma once

#include <memory>
#include <string>
#include <string_view>

template <auto Free>
struct OpenSslDeleter {
    void operator()(auto* handle) const { Free(handle); }
};

// Owns one object of the crypto library: `OpenSslHandle<BIGNUM, BN_free>`.
template <class T, auto Free>
using OpenSslHandle = std::unique_ptr<T, OpenSslDeleter<Free>>;

// The library takes its bytes unsigned.
inline const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* BytesOf(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
