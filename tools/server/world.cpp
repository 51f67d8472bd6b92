/*
 * Creates accounts: the store makes the player, then the OnNewPlayer listeners complete it, with
 * its key already set.
 */
#include "server/world.h"

#include "server/handlers.h"

namespace Server {

Player& World::CreatePlayer(std::string publicKey) {
    Player& player = *Players.Create();
    player.PublicKey = std::move(publicKey);
    Modules.OnNewPlayer.Raise(*this, player);
    return player;
}

} // namespace Server
