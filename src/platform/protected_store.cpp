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

// The store holds one flat object of strings. Deeper nesting is refused before it is parsed, since the parser recurses.
class ShallowCheck : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++m_depth <= MaxDepth; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return --m_depth, true; }
    bool start_array(std::size_t) override { return ++m_depth <= MaxDepth; }
    bool end_array() override { return --m_depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    static constexpr int MaxDepth = 4;
    int m_depth = 0;
};

// Absent when the store exists but cannot be read.
std::optional<json> Load() {
    if (!fs::exists(StorePath())) {
        return json::object();
    }
    const std::string plain =
        Cipher::Unseal(Files::Read(KeyPath()).value_or(""), Files::Read(StorePath()).value_or("")).value_or("");
    ShallowCheck check;
    json entries;
    if (json::sax_parse(plain, &check, json::input_format_t::cbor)) {
        entries = json::from_cbor(plain, true, false);
    }
    const bool allStrings = entries.is_object() && std::ranges::all_of(entries, &json::is_string);
    if (!allStrings) {
        Log::Warning("The credentials in {} cannot be read", StorePath().string());
        return std::nullopt;
    }
    return entries;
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

// An unreadable store may hold the only proof of an account, so it is never written over.
void SetAsideDamagedFiles() {
    for (const fs::path& path : {StorePath(), KeyPath()}) {
        if (fs::exists(path)) {
            fs::rename(path, path.string() + ".damaged");
        }
    }
}

bool IsDamaged() {
    return !Load();
}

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
