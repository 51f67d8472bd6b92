/*
 * Keeps the player's events in step with the server's messages and builds the badge paths of
 * events and of the content below them. The handlers replace, patch or drop records in the
 * inherited table, and all but the full list raise a signal about it. Marking an event as seen
 * goes the other way: the local flag and badge change first, and then the server is told.
 */
#include "game/systems/live_ops/events.h"

#include "game/data/game_data.h"
#include "game/data/rows/event_rows.h"
#include "game/systems/badges/notification_badges.h"

Event::Event(const Protocol::Event& message) : Data(GameData::Events.Find(message.TypeID)) {
    Update(message);
}

void Event::Update(const Protocol::Event& message) {
    EventID = message.EventID;
    TypeID = message.TypeID;
    State = message.State;
    AnnounceTime = message.AnnounceTime;
    StartTime = message.StartTime;
    EndTime = message.EndTime;
    RemoveTime = message.RemoveTime;
    ParentID = message.ParentID;
    Flags = message.Flags;
}

std::optional<std::string> Event::NotificationPath() const {
    // The identifier keeps two events of one type apart: a row path "a" and event 7 give
    // "a/event/7".
    return Data ? std::optional(fmt::format("{}/event/{}", Data->NotificationPath, EventID)) : std::nullopt;
}

void Event::SetSeen() {
    if (Seen() || Removed) {
        return;
    }
    // Set before anything is sent, so a second call returns early and sends nothing.
    Flags |= Protocol::EventFlags::Seen;
    if (const auto path = NotificationPath()) {
        NotificationBadges::Instance->Remove(*path, NotificationBadgeType::New);
    }
    Zarn::Connection::Send(Protocol::SetEventSeen{.EventID = EventID});
}

std::optional<std::string> Events::ContentPath(std::optional<int64_t> eventID, const std::string& rowPath,
                                               std::string_view kind, int64_t id) {
    std::optional<std::string> parent = rowPath;
    if (eventID) {
        const auto event = Instance->Get(*eventID);
        // An event path "a/event/7" gives quest 3 the path "a/event/7/quest/3"; without an event
        // identifier, a row path "b" gives "b/quest/3".
        parent = event ? event->NotificationPath() : std::nullopt;
    }
    return parent ? std::optional(fmt::format("{}/{}/{}", *parent, kind, id)) : std::nullopt;
}

void Events::AddListeners() {
    Listen(&Events::OnEventsHandler);
    Listen(&Events::OnEventHandler);
    Listen(&Events::OnEventStateChangedHandler);
    Listen(&Events::OnEventChangedHandler);
    Listen(&Events::OnRemoveEventHandler);
}

void Events::OnEventsHandler(const Protocol::Events& message) {
    ResetRecords(message.AllEvents, &Protocol::Event::EventID);
}

void Events::OnEventHandler(const Protocol::Event& message) {
    PutRecord(message.EventID, MakeShared<Event>(message));
}

void Events::OnEventStateChangedHandler(const Protocol::EventStateChanged& message) {
    UpdateRecord(message.EventID, [&](Event& event) { event.State = message.State; });
}

void Events::OnEventChangedHandler(const Protocol::EventChanged& message) {
    // Patches the held object, so a screen that shares it sees the new values.
    UpdateRecord(message.Event->EventID, [&](Event& event) { event.Update(*message.Event); });
}

void Events::OnRemoveEventHandler(const Protocol::RemoveEvent& message) {
    // Does the work of RemoveRecord by hand, because Removed must be set before the listeners of
    // OnRemove look at the event.
    if (const auto event = m_state.Remove(message.EventID)) {
        event->Removed = true;
        OnRemove.Raise(event);
    }
}
