/*
 * Remembers which tutorials a player has completed and which level blocks they have seen, sends
 * both lists on join and extends them without an answer.
 */
#include "server/modules/modules.h"

#include "protocol/tutorials.h"

namespace Server {
namespace {

template <class T>
void AddOnce(std::vector<T>& values, T value) {
    // Completing tutorial 7 twice leaves a single 7 in the list.
    if (std::ranges::find(values, value) == values.end()) {
        values.push_back(value);
    }
}

void SendTutorials(Session& session) {
    session.Send(Protocol::Tutorials{.Completed = session.GetPlayer().Tutorials});
    session.Send(Protocol::SeenLevelBlocks{.Blocks = session.GetPlayer().SeenBlocks});
}

void OnCompleteTutorial(Session& session, const Protocol::CompleteTutorial& completed) {
    // The cast gives both arguments the same T, without which the template would not match.
    AddOnce(session.GetPlayer().Tutorials, static_cast<int16_t>(completed.TutorialID));
}

void OnSetLevelBlockSeen(Session& session, const Protocol::SetLevelBlockSeen& seen) {
    AddOnce(session.GetPlayer().SeenBlocks, seen.TypeID);
}

} // namespace

void RegisterTutorials(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendTutorials);
    handlers.On(&OnCompleteTutorial);
    handlers.On(&OnSetLevelBlockSeen);
}

} // namespace Server
