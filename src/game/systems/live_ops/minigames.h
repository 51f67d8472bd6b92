#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_table.h"
#include "game/systems/system_base.h"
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
class Minigames : public SystemBase<Minigames> {
public:
    using MinigameDelegate = Signal<const Shared<Minigame>&>;

    static inline MinigameDelegate OnAdd;
    static inline MinigameDelegate OnUpdate;
    static inline MinigameDelegate OnRemove;

    const RecordTable<Minigame>& State() const { return m_state; }
    Shared<Minigame> Get(int64_t minigameID) const { return m_state.Find(minigameID); }
    Shared<Minigame> Get(Ptr<const MinigameRow> data, std::optional<int64_t> eventID) const;

private:
    void AddListeners() override;
    void Clear() override { m_state.Clear(); }

    void OnMinigamesHandler(const Protocol::Minigames& message);
    void OnMinigameHandler(const Protocol::Minigame& message);
    void OnUpdateMinigameHandler(const Protocol::UpdateMinigame& message);
    void OnRemoveMinigameHandler(const Protocol::RemoveMinigame& message);

    RecordTable<Minigame> m_state;
};
