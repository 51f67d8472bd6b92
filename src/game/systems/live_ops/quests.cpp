/*
 * Tracks the player's quests from the server's messages and reports back what the player has seen
 * and claimed. Both reports follow one order: change the local state, remove the matching badge,
 * then send. The local change comes first so that it guards against a second send.
 */
#include "game/systems/live_ops/quests.h"

#include "game/data/game_data.h"
#include "game/data/rows/quest_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/live_ops/events.h"

// The row is looked up from the message, since TypeID is not filled in until Update runs.
Quest::Quest(const Protocol::Quest& message) : Data(GameData::Quests.Find(message.TypeID)) {
    Update(message);
}

void Quest::Update(const Protocol::Quest& message) {
    QuestID = message.QuestID;
    TypeID = message.TypeID;
    Progress = message.Progress;
    Step = message.Step;
    EventID = message.EventID;
    State = message.State;
    Flags = message.Flags;
}

std::optional<std::string> Quest::NotificationPath() const {
    // Quest 3 with a row path "b" and no event gives "b/quest/3".
    return Data ? Events::ContentPath(EventID, Data->NotificationPath, "quest", QuestID) : std::nullopt;
}

void Quest::SetSeen() {
    if (Seen()) {
        return;
    }
    Flags |= Protocol::QuestFlags::Seen;
    // Without a path there is no badge to remove, but the server is still told.
    if (const auto path = NotificationPath()) {
        NotificationBadges::Instance->Remove(*path, NotificationBadgeType::New);
    }
    Zarn::Connection::Send(Protocol::SetQuestSeen{.QuestID = QuestID});
}

void Quest::Claim() {
    if (State != Protocol::QuestState::Completed) {
        return;
    }
    // No longer Completed from here on, so a second press before the server answers sends no
    // second claim.
    State = Protocol::QuestState::Claimed;
    if (const auto path = NotificationPath()) {
        NotificationBadges::Instance->Remove(*path, NotificationBadgeType::Claim);
    }
    Zarn::Connection::Send(Protocol::ClaimQuest{.QuestID = QuestID});
}

void Quests::AddListeners() {
    Listen(&Quests::OnQuestsHandler);
    Listen(&Quests::OnQuestHandler);
    Listen(&Quests::OnQuestProgressChangedHandler);
    Listen(&Quests::OnQuestStateChangedHandler);
    Listen(&Quests::OnRemoveQuestHandler);
}

void Quests::OnQuestsHandler(const Protocol::Quests& message) {
    ResetRecords(message.AllQuests, &Protocol::Quest::QuestID);
}

void Quests::OnQuestHandler(const Protocol::Quest& message) {
    // A repeated quest gets a new object, so a screen holding the former one must take the new one
    // from OnAdd to see later changes.
    PutRecord(message.QuestID, MakeShared<Quest>(message));
}

void Quests::OnQuestProgressChangedHandler(const Protocol::QuestProgressChanged& message) {
    // Progress and step change together before OnUpdate is raised, so listeners do not see one
    // without the other.
    UpdateRecord(message.QuestID, [&](Quest& quest) {
        quest.Progress = message.Progress;
        quest.Step = message.Step;
    });
}

void Quests::OnQuestStateChangedHandler(const Protocol::QuestStateChanged& message) {
    UpdateRecord(message.QuestID, [&](Quest& quest) { quest.State = message.State; });
}

void Quests::OnRemoveQuestHandler(const Protocol::RemoveQuest& message) {
    RemoveRecord(message.QuestID);
}
