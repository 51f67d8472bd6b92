#pragma once

#include "server/player_store.h"
#include "server/sheets.h"
#include "zarn/protocol/message_serializer.h"

namespace Server {

class Handlers;

// What all the server's modules share.
struct World {
    // A new account, with all that it starts with.
    Player& CreatePlayer(std::string publicKey);

    std::string Url;
    std::string Environment;
    PlayerStore Players;
    Server::Sheets Sheets;
    Zarn::MessageSerializer Serializer;
    const Handlers& Modules;
};

} // namespace Server
