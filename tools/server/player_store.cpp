#include "server/player_store.h"

#include "base/log.h"
#include "platform/crypto/cipher.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "zarn/protocol/proto_buf.h"

#include <charconv>

namespace Server {
namespace {

constexpr size_t TokenSize = 24;

} // namespace

PlayerStore::PlayerStore(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::filesystem::create_directories(m_folder);
    for (const auto& file : std::filesystem::directory_iterator(m_folder)) {
        const std::string name = file.path().filename();
        int userID = 0;
        std::from_chars(name.data(), name.data() + name.size(), userID);
        if (file.path() == PathOf(userID)) {
            m_lastUserID = std::max(m_lastUserID, userID);
            Load(userID);
        }
    }
}

Shared<Player> PlayerStore::Create() {
    const auto player = MakeShared<Player>();
    player->UserID = ++m_lastUserID;
    m_entries[player->UserID].Record = player;
    return player;
}

Shared<Player> PlayerStore::Find(int userID) const {
    const auto found = m_entries.find(userID);
    return found == m_entries.end() ? nullptr : found->second.Record;
}

Shared<Player> PlayerStore::FindFirst(const std::function<bool(const Player&)>& matches) const {
    const auto found =
        std::ranges::find_if(m_entries, [&](const auto& entry) { return matches(*entry.second.Record); });
    return found == m_entries.end() ? nullptr : found->second.Record;
}

void PlayerStore::Delete(int userID) {
    std::filesystem::remove(PathOf(userID));
    m_entries.erase(userID);
}

void PlayerStore::SaveChanges() {
    for (auto& [userID, entry] : m_entries) {
        if (std::string bytes = Zarn::ProtoBuf::Encode(*entry.Record); bytes != entry.Saved) {
            Files::Write(PathOf(userID), bytes);
            entry.Saved = std::move(bytes);
        }
    }
}

std::string PlayerStore::IssueToken(int userID) {
    return m_entries.at(userID).Token = Encoding::ToHex(Cipher::RandomBytes(TokenSize));
}

Shared<Player> PlayerStore::FindByToken(const std::string& token) const {
    const auto found = std::ranges::find(m_entries, token, [](const auto& entry) { return entry.second.Token; });
    return token.empty() || found == m_entries.end() ? nullptr : found->second.Record;
}

std::filesystem::path PlayerStore::PathOf(int userID) const {
    return m_folder / fmt::format("{}.player", userID);
}

void PlayerStore::Load(int userID) {
    try {
        const std::string bytes = Files::Read(PathOf(userID)).value_or("");
        const auto player = MakeShared<Player>(Zarn::ProtoBuf::Decode<Player>(bytes));
        if (player->UserID != userID) {
            throw std::runtime_error("it does not hold that player");
        }
        m_entries[userID] = {.Record = player, .Saved = bytes};
    } catch (const std::runtime_error& error) {
        Log::Error("Skipping {}: {}", PathOf(userID).string(), error.what());
    }
}

} // namespace Server
