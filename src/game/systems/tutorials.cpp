/*
 * Keeps the completed tutorials in a set that a server message replaces whole, and that a local
 * completion extends at once without waiting for an answer.
 */
#include "game/systems/tutorials.h"

#include "game/data/game_data.h"
#include "game/data/rows/tutorial_rows.h"

bool Tutorials::IsAllCompleted() const {
    return m_state.size() == GameData::Tutorials.size();
}

void Tutorials::CompleteTutorial(int id) {
    // Only a first insertion reports true, so completing a tutorial again sends nothing.
    if (m_state.insert(static_cast<int16_t>(id)).second) {
        Zarn::Connection::Send(Protocol::CompleteTutorial{.TutorialID = id});
    }
}

void Tutorials::DebugCompleteAllTutorials() {
    for (const Ptr<const TutorialRow> tutorial : GameData::Tutorials) {
        CompleteTutorial(tutorial->ID);
    }
}

void Tutorials::OnTutorialsHandler(const Protocol::Tutorials& message) {
    m_state = {message.Completed.begin(), message.Completed.end()};
}
