#pragma once

#include "game/data/rows/forward.h"
#include "game/systems/record_system.h"
#include "protocol/events.h"

// A timed event. Its state and times come only from the server.
struct Event {
    explicit Event(const Protocol::Event& message);
    // Keeps the row, even if the type changes.
    void Update(const Protocol::Event& message);

    // Absent when the row is unknown.
    std::optional<std::string> NotificationPath() const;
    bool Seen() const { return HasFlag(Flags, Protocol::EventFlags::Seen); }
    void SetSeen();

    int64_t EventID = 0;
    int TypeID = 0;
    Protocol::EventState State{};
    DateTime AnnounceTime;
    DateTime StartTime;
    DateTime EndTime;
    DateTime RemoveTime;
    std::optional<int64_t> ParentID;
    Protocol::EventFlags Flags{};
    Ptr<const EventRow> Data; // Empty when the game data lacks the type.
    bool Removed = false;     // A screen may keep an event that the server has removed.
};

// The player's events.
class Events : public RecordSystem<Events, Event> {
public:
    using EventDelegate = RecordDelegate;

    // The badge path of a quest, offer or campaign: below its event's if it has one, and else below its row's.
    // Absent when that event is gone or has no path.
    static std::optional<std::string> ContentPath(std::optional<int64_t> eventID, const std::string& rowPath,
                                                  std::string_view kind, int64_t id);

    using RecordSystem::Get;

private:
    void AddListeners() override;

    void OnEventsHandler(const Protocol::Events& message);
    void OnEventHandler(const Protocol::Event& message);
    void OnEventStateChangedHandler(const Protocol::EventStateChanged& message);
    void OnEventChangedHandler(const Protocol::EventChanged& message);
    void OnRemoveEventHandler(const Protocol::RemoveEvent& message);
};
