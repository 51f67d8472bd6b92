/*
 * Mirrors the server's minigames in a table by identifier and links each one to its event. After a
 * minigame arrives, updates change just its play count.
 */
#include "game/systems/live_ops/minigames.h"

#include "game/data/game_data.h"
#include "game/data/rows/event_rows.h"
#include "game/systems/live_ops/events.h"

// The event is looked up once, here, so it must already be held by Events; one that arrives later
// is not linked.
Minigame::Minigame(const Protocol::Minigame& message)
    : MinigameID(message.MinigameID), TypeID(message.TypeID), EventID(message.EventID), PlayCount(message.PlayCount),
      Data(GameData::Minigames.Find(message.TypeID)), Event(Events::Instance->Get(message.EventID)) {}

Shared<Minigame> Minigames::Get(Ptr<const MinigameRow> data, std::optional<int64_t> eventID) const {
    // Both parts must match, and an absent event identifier matches just a minigame without one.
    // The row is read unchecked, so it must not be empty.
    return m_state.FindFirst(
        [&](const Minigame& minigame) { return minigame.TypeID == data->ID && minigame.EventID == eventID; });
}

void Minigames::AddListeners() {
    Listen(&Minigames::OnMinigamesHandler);
    Listen(&Minigames::OnMinigameHandler);
    Listen(&Minigames::OnUpdateMinigameHandler);
    Listen(&Minigames::OnRemoveMinigameHandler);
}

void Minigames::OnMinigamesHandler(const Protocol::Minigames& message) {
    ResetRecords(message.States, &Protocol::Minigame::MinigameID);
}

void Minigames::OnMinigameHandler(const Protocol::Minigame& message) {
    AddRecord(message.MinigameID, MakeShared<Minigame>(message));
}

void Minigames::OnUpdateMinigameHandler(const Protocol::UpdateMinigame& message) {
    UpdateRecord(message.MinigameID, [&](Minigame& minigame) { minigame.Update(message); });
}

void Minigames::OnRemoveMinigameHandler(const Protocol::RemoveMinigame& message) {
    RemoveRecord(message.MinigameID);
}
