#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_system.h"
#include "protocol/quests.h"

// One of the player's quests, a standing one or an event's.
struct Quest {
    explicit Quest(const Protocol::Quest& message);
    void Update(const Protocol::Quest& message);

    // Absent when the row is unknown or the event is gone.
    std::optional<std::string> NotificationPath() const;
    bool Seen() const { return HasFlag(Flags, Protocol::QuestFlags::Seen); }
    void SetSeen();
    // Only for a completed quest. Raises nothing: the server's answer does.
    void Claim();

    int64_t QuestID = 0;
    int64_t TypeID = 0;
    std::vector<int> Progress; // For each objective.
    std::optional<int> Step;
    std::optional<int64_t> EventID;
    Protocol::QuestState State{};
    Protocol::QuestFlags Flags{};
    Ptr<const QuestRow> Data; // Empty when the game data lacks the type.
};

// The player's quests.
class Quests : public RecordSystem<Quests, Quest> {
public:
    using QuestDelegate = RecordDelegate;

    using RecordSystem::Get;

private:
    void AddListeners() override;

    void OnQuestsHandler(const Protocol::Quests& message);
    void OnQuestHandler(const Protocol::Quest& message);
    void OnQuestProgressChangedHandler(const Protocol::QuestProgressChanged& message);
    void OnQuestStateChangedHandler(const Protocol::QuestStateChanged& message);
    void OnRemoveQuestHandler(const Protocol::RemoveQuest& message);
};
