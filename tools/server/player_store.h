#pragma once

#include "server/player.h"

#include <filesystem>
#include <functional>
#include <map>

namespace Server {

// All players, each saved in a file of their own. Whoever changes a player has nothing to call: the server saves the
// changes after every request, before its answers leave.
class PlayerStore {
public:
    // A damaged file is logged and left alone.
    explicit PlayerStore(std::filesystem::path folder);

    Shared<Player> Create();
    Shared<Player> Find(int userID) const;
    Shared<Player> FindFirst(const std::function<bool(const Player&)>& matches) const;
    void Delete(int userID);
    void SaveChanges();

    // Tokens are not saved, so a client has to log in again after a restart of the server.
    std::string IssueToken(int userID);
    Shared<Player> FindByToken(const std::string& token) const;

private:
    struct Entry {
        Shared<Player> Record;
        std::string Saved;
        std::string Token;
    };

    std::filesystem::path PathOf(int userID) const;
    void Load(int userID);

    std::filesystem::path m_folder;
    std::map<int, Entry> m_entries;
    int m_lastUserID = 0;
};

} // namespace Server
