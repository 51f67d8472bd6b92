#pragma once

#include "protocol/guilds.h"
#include "server/player_store.h"
#include "server/sheets.h"
#include "zarn/protocol/message_serializer.h"

namespace Server {

class Handlers;
class Session;

// What all the server's modules share.
struct World {
    // A new account, with all that it starts with.
    Player& CreatePlayer(std::string publicKey);

    std::string Url;
    std::string Environment;
    // Everything that is kept, in one file; the players are read from it at the start and written back to it.
    Database& Data;
    PlayerStore Players;
    Server::Sheets Sheets;
    Zarn::MessageSerializer Serializer;
    // The open connection of each player who has one.
    std::map<int, Session*> Sessions;
    // Who is in a battle now. Bots have no connection, so whether they are about is kept here, and decided when they
    // are first asked about.
    std::set<int> Playing;
    std::map<int, Protocol::Guilds::Member::OnlineStatusType> BotPresence;
    const Handlers& Modules;
};

} // namespace Server
