#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_system.h"
#include "protocol/minigames.h"

struct Event;

// An event's minigame, and how often the player has played it.
struct Minigame {
    explicit Minigame(const Protocol::Minigame& message);
    void Update(const Protocol::UpdateMinigame& message) { PlayCount = message.PlayCount; }

    int64_t MinigameID;
    int TypeID;
    std::optional<int64_t> EventID;
    int PlayCount;
    Ptr<const MinigameRow> Data; // Empty when the game data lacks the type.
    Shared<::Event> Event;       // Empty when the event was not known as the minigame arrived.
};

// The player's minigames.
class Minigames : public RecordSystem<Minigames, Minigame> {
public:
    using MinigameDelegate = RecordDelegate;

    using RecordSystem::Get;
    Shared<Minigame> Get(Ptr<const MinigameRow> data, std::optional<int64_t> eventID) const;

private:
    void AddListeners() override;

    void OnMinigamesHandler(const Protocol::Minigames& message);
    void OnMinigameHandler(const Protocol::Minigame& message);
    void OnUpdateMinigameHandler(const Protocol::UpdateMinigame& message);
    void OnRemoveMinigameHandler(const Protocol::RemoveMinigame& message);
};
