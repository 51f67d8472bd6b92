#include "server/player.h"

#include "zarn/protocol/codec/field_table.h"

namespace Server {

using namespace Zarn::FieldTable;

constinit const Zarn::MessageSchema Player::Schema{
    ClassOf<Player>("Server.Player"),
    NoOpcode,
    {
        Field<&Player::UserID>(1, "UserID"),
        Field<&Player::PublicKey>(2, "PublicKey"),
        Field<&Player::Settings>(3, "Settings"),
    },
};

} // namespace Server
