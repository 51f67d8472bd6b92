#include "platform/protected_store.h"

#include "base/log.h"
#include "platform/crypto/cipher.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace ProtectedStore {
namespace {

fs::path StorePath() {
    return Files::DataFolder() / "credentials.bin";
}

fs::path KeyPath() {
    return Files::DataFolder() / "credentials.key";
}

// Absent when the store exists but cannot be read.
std::optional<json> Load() {
    if (!fs::exists(StorePath())) {
        return json::object();
    }
    const auto plain = Cipher::Unseal(Files::Read(KeyPath()).value_or(""), Files::Read(StorePath()).value_or(""));
    json entries = json::from_cbor(plain.value_or(""), true, false);
    if (!entries.is_object()) {
        Log::Error("The credentials in {} cannot be read", StorePath().string());
        return std::nullopt;
    }
    return entries;
}

// An unreadable store may hold the only proof of an account, so it is never written over.
void SetAsideDamagedFiles() {
    for (const fs::path& path : {StorePath(), KeyPath()}) {
        if (fs::exists(path)) {
            fs::rename(path, path.string() + ".damaged");
        }
    }
}

std::string GetOrCreateKey() {
    std::string key = Files::Read(KeyPath()).value_or("");
    if (key.size() != Cipher::KeySize) {
        key = Cipher::RandomBytes(Cipher::KeySize);
        Files::Write(KeyPath(), key, Files::Access::OwnerOnly);
    }
    return key;
}

void Save(const json& entries) {
    std::string plain;
    json::to_cbor(entries, plain);
    Files::Write(StorePath(), Cipher::Seal(GetOrCreateKey(), plain), Files::Access::OwnerOnly);
}

} // namespace

std::optional<std::string> Get(const std::string& name) {
    const auto entries = Load();
    if (!entries || !entries->contains(name)) {
        return std::nullopt;
    }
    return entries->at(name).get<std::string>();
}

void Set(const std::string& name, const std::string& value) {
    auto entries = Load();
    if (!entries) {
        SetAsideDamagedFiles();
        entries.emplace(json::object());
    }
    (*entries)[name] = value;
    Save(*entries);
}

void Remove(const std::string& name) {
    if (auto entries = Load(); entries && entries->erase(name) > 0) {
        Save(*entries);
    }
}

} // namespace ProtectedStore
