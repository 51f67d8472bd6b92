#pragma once

#include "server/database.h"
#include "server/player.h"

#include <filesystem>
#include <functional>
#include <map>

namespace Server {

// All players, each a row of the database. Whoever changes a player has nothing to call: the server saves the changes
// in the transaction of every request, before its answers leave.
class PlayerStore {
public:
    // Loads every player. Player files of the older kind in `legacyFolder` are moved into the database once; a damaged
    // file is logged and left alone.
    PlayerStore(Database& database, const std::filesystem::path& legacyFolder);

    Shared<Player> Create();
    Shared<Player> Find(int userID) const;
    Shared<Player> FindFirst(const std::function<bool(const Player&)>& matches) const;
    void ForEach(const std::function<void(Player&)>& each) const;
    void Delete(int userID);
    // Writes the players that have changed since they were last written.
    void SaveChanges();
    // Throws away what has changed since the last save, as after a transaction that was rolled back.
    void DiscardChanges();

    // Tokens are not saved, so a client has to log in again after a restart of the server.
    std::string IssueToken(int userID);
    Shared<Player> FindByToken(const std::string& token) const;

private:
    struct Entry {
        Shared<Player> Record;
        // As the database holds it; empty for a player not written yet.
        std::string Saved;
        std::string Token;
    };

    void ImportFiles(const std::filesystem::path& folder);

    Database& m_database;
    std::map<int, Entry> m_entries;
    std::vector<int> m_deleted;
    int m_lastUserID = 0;
};

} // namespace Server
