#pragma once

#include "zarn/protocol/message.h"

namespace Protocol {

enum class EventState { Initial, Announced, Active, Ended, Removed };
BOOST_DESCRIBE_ENUM(EventState, Initial, Announced, Active, Ended, Removed)

enum class EventFlags { Seen = 1 };
BOOST_DESCRIBE_ENUM(EventFlags, Seen)
FLAGS_ENUM(EventFlags)

struct Event {
    static const Zarn::MessageSchema Schema;
    int64_t EventID = 0;
    int32_t TypeID = 0;
    EventState State{};
    DateTime AnnounceTime;
    DateTime StartTime;
    DateTime EndTime;
    DateTime RemoveTime;
    std::optional<int64_t> ParentID;
    EventFlags Flags{};
};

struct Events {
    static const Zarn::MessageSchema Schema;
    std::vector<Event> AllEvents;
};

struct EventStateChanged {
    static const Zarn::MessageSchema Schema;
    int64_t EventID = 0;
    EventState State{};
};

struct EventChanged {
    static const Zarn::MessageSchema Schema;
    Shared<Protocol::Event> Event;
};

struct RemoveEvent {
    static const Zarn::MessageSchema Schema;
    int64_t EventID = 0;
};

struct SetEventSeen {
    static const Zarn::MessageSchema Schema;
    int64_t EventID = 0;
};

struct GetEventCalendar {
    static const Zarn::MessageSchema Schema;
};

struct EventCalendarEntry {
    static const Zarn::MessageSchema Schema;
    DateTime Start;
    DateTime End;
    int32_t ID = 0;
};

struct EventCalendar {
    static const Zarn::MessageSchema Schema;
    DateTime Start;
    DateTime End;
    std::vector<EventCalendarEntry> Calendar;
};

struct DebugTriggerEvent {
    static const Zarn::MessageSchema Schema;
    int32_t TypeID = 0;
};

} // namespace Protocol
