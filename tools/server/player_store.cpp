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

PlayerStore::PlayerStore(Database& database, const std::filesystem::path& legacyFolder) : m_database(database) {
    m_database.ForEach("SELECT user_id, data FROM players", [&](const Database::Row& row) {
        const int userID = static_cast<int>(row.Int(0));
        m_lastUserID = std::max(m_lastUserID, userID);
        try {
            std::string bytes = row.Text(1);
            m_entries[userID] = {.Record = MakeShared<Player>(Zarn::ProtoBuf::Decode<Player>(bytes)),
                                 .Saved = std::move(bytes)};
        } catch (const std::runtime_error& error) {
            Log::Error("Skipping player {} of the database: {}", userID, error.what());
        }
    });
    m_lastUserID = std::max<int>(
        m_lastUserID,
        static_cast<int>(m_database.Int("SELECT value FROM meta WHERE key = 'last_user_id'").value_or(0)));
    ImportFiles(legacyFolder);
}

void PlayerStore::ImportFiles(const std::filesystem::path& folder) {
    std::error_code missing;
    std::vector<std::filesystem::path> imported;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
        const std::string name = file.path().filename();
        int userID = 0;
        std::from_chars(name.data(), name.data() + name.size(), userID);
        if (file.path() != folder / fmt::format("{}.player", userID)) {
            continue;
        }
        m_lastUserID = std::max(m_lastUserID, userID);
        try {
            const std::string bytes = Files::Read(file.path()).value_or("");
            const auto player = MakeShared<Player>(Zarn::ProtoBuf::Decode<Player>(bytes));
            if (player->UserID != userID) {
                throw std::runtime_error("it does not hold that player");
            }
            if (m_entries.contains(userID)) {
                throw std::runtime_error("the database holds another player of that number");
            }
            m_entries[userID] = {.Record = player};
            imported.push_back(file.path());
        } catch (const std::runtime_error& error) {
            Log::Error("Skipping {}: {}", file.path().string(), error.what());
            continue;
        }
    }
    m_database.Transact([&] { SaveChanges(); });
    for (const std::filesystem::path& file : imported) {
        std::filesystem::remove(file);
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

void PlayerStore::ForEach(const std::function<void(Player&)>& each) const {
    for (const auto& [userID, entry] : m_entries) {
        each(*entry.Record);
    }
}

void PlayerStore::Delete(int userID) {
    m_entries.erase(userID);
    m_deleted.push_back(userID);
}

void PlayerStore::SaveChanges() {
    m_database.Transact([&] {
        for (const int userID : std::exchange(m_deleted, {})) {
            m_database.Run("DELETE FROM players WHERE user_id = ?", userID);
        }
        for (auto& [userID, entry] : m_entries) {
            if (std::string bytes = Zarn::ProtoBuf::Encode(*entry.Record); bytes != entry.Saved) {
                m_database.Run("INSERT OR REPLACE INTO players (user_id, is_bot, data) VALUES (?, ?, ?)", userID,
                               entry.Record->IsBot, Database::Blob{bytes});
                entry.Saved = std::move(bytes);
            }
        }
        m_database.Run("INSERT OR REPLACE INTO meta VALUES ('last_user_id', ?)", m_lastUserID);
    });
}

void PlayerStore::DiscardChanges() {
    std::map<int, Entry> kept;
    m_database.ForEach("SELECT user_id, data FROM players", [&](const Database::Row& row) {
        const int userID = static_cast<int>(row.Int(0));
        Entry entry{.Saved = row.Text(1)};
        const auto current = m_entries.find(userID);
        if (current != m_entries.end()) {
            entry.Record = current->second.Record;
            entry.Token = current->second.Token;
        } else {
            entry.Record = MakeShared<Player>();
        }
        try {
            *entry.Record = Zarn::ProtoBuf::Decode<Player>(entry.Saved);
            kept[userID] = std::move(entry);
        } catch (const std::runtime_error&) {
        }
    });
    m_entries = std::move(kept);
    m_deleted.clear();
    m_lastUserID = std::max<int>(
        m_entries.empty() ? 0 : m_entries.rbegin()->first,
        static_cast<int>(m_database.Int("SELECT value FROM meta WHERE key = 'last_user_id'").value_or(0)));
}

std::string PlayerStore::IssueToken(int userID) {
    return m_entries.at(userID).Token = Encoding::ToHex(Cipher::RandomBytes(TokenSize));
}

Shared<Player> PlayerStore::FindByToken(const std::string& token) const {
    const auto found = std::ranges::find(m_entries, token, [](const auto& entry) { return entry.second.Token; });
    return token.empty() || found == m_entries.end() ? nullptr : found->second.Record;
}

} // namespace Server
