/*
 * Keeps a player's settings as pairs of ID and value, sends the whole list on join or on request,
 * and stores a change without answering it.
 */
#include "server/modules/modules.h"

#include "zarn/protocol/settings.h"

namespace Server {
namespace {

using namespace Zarn::Protocol;

void SendSettings(Session& session) {
    session.Send(Settings{.Values = session.GetPlayer().Settings});
}

void OnGetSettings(Session& session, const GetSettings&) {
    SendSettings(session);
}

void OnSetSetting(Session& session, const SetSetting& change) {
    auto& settings = session.GetPlayer().Settings;
    // Dropping the old entry first keeps one value per ID; the changed setting moves to the end.
    std::erase_if(settings, [&](const auto& setting) { return setting.first == change.ID; });
    settings.emplace_back(change.ID, change.Value);
}

} // namespace

void RegisterSettings(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendSettings);
    handlers.On(&OnGetSettings);
    handlers.On(&OnSetSetting);
}

} // namespace Server
