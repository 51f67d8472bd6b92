/*
 * Declares quest rows and the messages that act on them. Quests holds full rows; the other
 * messages name one quest by QuestID and carry at most the part that changes, such as its progress
 * or its state.
 */
#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

enum class QuestState { Active, Completed, Claimed };
BOOST_DESCRIBE_ENUM(QuestState, Active, Completed, Claimed)

enum class QuestFlags { Seen = 1 };
BOOST_DESCRIBE_ENUM(QuestFlags, Seen)
FLAGS_ENUM(QuestFlags)

struct Quest {
    static const Zarn::MessageSchema Schema;
    int64_t QuestID = 0;
    int32_t TypeID = 0;
    std::vector<int32_t> Progress;
    std::optional<int32_t> Step;
    std::optional<int64_t> EventID;
    // Value-initialised to 0, which is Active, so a fresh Quest counts as Active until State is
    // set. Placing another enumerator first would change that default.
    QuestState State{};
    QuestFlags Flags{};
};

struct Quests {
    static const Zarn::MessageSchema Schema;
    std::vector<Quest> AllQuests;
};

struct RemoveQuest {
    static const Zarn::MessageSchema Schema;
    int64_t QuestID = 0;
};

// Carries the whole progress, not a difference.
struct QuestProgressChanged {
    static const Zarn::MessageSchema Schema;
    int64_t QuestID = 0;
    std::vector<int32_t> Progress;
    std::optional<int32_t> Step;
};

struct QuestStateChanged {
    static const Zarn::MessageSchema Schema;
    int64_t QuestID = 0;
    QuestState State{};
};

struct SetQuestSeen {
    static const Zarn::MessageSchema Schema;
    int64_t QuestID = 0;
};

struct ClaimQuest {
    static const Zarn::MessageSchema Schema;
    int64_t QuestID = 0;
};

} // namespace Protocol
