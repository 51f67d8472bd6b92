/*
 * Binds the quest, event, offer and minigame message classes to static Schema tables, pairing a
 * class with a name string, an opcode entry and a numbered list of its members. No logic runs
 * here; the tables are plain constant data for other code to read. Within one opcode the second
 * argument tells the messages apart, so it has to stay distinct there, with 255 used together with
 * the Debug flag. Member pointers tie the tables to the headers, so removing a listed member
 * breaks the build, while the quoted names are ordinary strings that must be kept in step by hand.
 */
#include "protocol/events.h"
#include "protocol/minigames.h"
#include "protocol/offers.h"
#include "protocol/opcode.h"
#include "protocol/quests.h"
#include "zarn/protocol/codec/field_table.h"

namespace Protocol {

using namespace Zarn::FieldTable;
using Zarn::MessageSchema;
using Zarn::OpcodeAttribute;

// constinit makes the build fail if this initializer cannot be evaluated at compile time, so the
// table is ready before any dynamic initialization runs and does not depend on the order in which
// source files are initialized. Sub-number 0 goes to the plural message and 1 to the single
// record, a layout repeated for events, offers and minigames below.
constinit const MessageSchema Quests::Schema{
    ClassOf<Quests>("Protocol.Quests"),
    OpcodeAttribute(Opcode::Quests, 0),
    {Field<&Quests::AllQuests>(1, "AllQuests")},
};

// Field numbers are written out rather than taken from position, so moving a line keeps a member's
// number, while editing the number changes how the member is identified.
constinit const MessageSchema Quest::Schema{
    ClassOf<Quest>("Protocol.Quest"),
    OpcodeAttribute(Opcode::Quests, 1),
    {
        Field<&Quest::QuestID>(1, "QuestID"),
        Field<&Quest::TypeID>(2, "TypeID"),
        Field<&Quest::Progress>(3, "Progress"),
        Field<&Quest::Step>(4, "Step"),
        Field<&Quest::EventID>(5, "EventID"),
        Field<&Quest::State>(6, "State"),
        Field<&Quest::Flags>(7, "Flags"),
    },
};

constinit const MessageSchema RemoveQuest::Schema{
    ClassOf<RemoveQuest>("Protocol.RemoveQuest"),
    OpcodeAttribute(Opcode::Quests, 2),
    {Field<&RemoveQuest::QuestID>(1, "QuestID")},
};

// Numbers belong to one message only: Progress is 2 and Step is 3 here, but 3 and 4 in Quest.
// Fields therefore cannot be matched between the two tables by number.
constinit const MessageSchema QuestProgressChanged::Schema{
    ClassOf<QuestProgressChanged>("Protocol.QuestProgressChanged"),
    OpcodeAttribute(Opcode::Quests, 3),
    {
        Field<&QuestProgressChanged::QuestID>(1, "QuestID"),
        Field<&QuestProgressChanged::Progress>(2, "Progress"),
        Field<&QuestProgressChanged::Step>(3, "Step"),
    },
};

// State is number 2 here and 6 in Quest. Progress and Step are absent, so a change to those needs
// QuestProgressChanged or a whole Quest.
constinit const MessageSchema QuestStateChanged::Schema{
    ClassOf<QuestStateChanged>("Protocol.QuestStateChanged"),
    OpcodeAttribute(Opcode::Quests, 4),
    {
        Field<&QuestStateChanged::QuestID>(1, "QuestID"),
        Field<&QuestStateChanged::State>(2, "State"),
    },
};

constinit const MessageSchema SetQuestSeen::Schema{
    ClassOf<SetQuestSeen>("Protocol.SetQuestSeen"),
    OpcodeAttribute(Opcode::Quests, 5),
    {Field<&SetQuestSeen::QuestID>(1, "QuestID")},
};

// Has the same single field as RemoveQuest and SetQuestSeen, so the sub-number (6 against 2 and 5)
// is what separates them, not the layout.
constinit const MessageSchema ClaimQuest::Schema{
    ClassOf<ClaimQuest>("Protocol.ClaimQuest"),
    OpcodeAttribute(Opcode::Quests, 6),
    {Field<&ClaimQuest::QuestID>(1, "QuestID")},
};

constinit const MessageSchema Events::Schema{
    ClassOf<Events>("Protocol.Events"),
    OpcodeAttribute(Opcode::Events, 0),
    {Field<&Events::AllEvents>(1, "AllEvents")},
};

// Four separate time members are listed, numbered 4 to 7, and ParentID sits beside the event's own
// EventID.
constinit const MessageSchema Event::Schema{
    ClassOf<Event>("Protocol.Event"),
    OpcodeAttribute(Opcode::Events, 1),
    {
        Field<&Event::EventID>(1, "EventID"),
        Field<&Event::TypeID>(2, "TypeID"),
        Field<&Event::State>(3, "State"),
        Field<&Event::AnnounceTime>(4, "AnnounceTime"),
        Field<&Event::StartTime>(5, "StartTime"),
        Field<&Event::EndTime>(6, "EndTime"),
        Field<&Event::RemoveTime>(7, "RemoveTime"),
        Field<&Event::ParentID>(8, "ParentID"),
        Field<&Event::Flags>(9, "Flags"),
    },
};

// Carries the ID and State alone. When one of the times or Flags changes, this table has no field
// for it.
constinit const MessageSchema EventStateChanged::Schema{
    ClassOf<EventStateChanged>("Protocol.EventStateChanged"),
    OpcodeAttribute(Opcode::Events, 2),
    {
        Field<&EventStateChanged::EventID>(1, "EventID"),
        Field<&EventStateChanged::State>(2, "State"),
    },
};

// The pointer names the member EventChanged::Event, not the class Event that shares its name; the
// qualification keeps the two apart.
constinit const MessageSchema EventChanged::Schema{
    ClassOf<EventChanged>("Protocol.EventChanged"),
    OpcodeAttribute(Opcode::Events, 3),
    {Field<&EventChanged::Event>(1, "Event")},
};

constinit const MessageSchema RemoveEvent::Schema{
    ClassOf<RemoveEvent>("Protocol.RemoveEvent"),
    OpcodeAttribute(Opcode::Events, 4),
    {Field<&RemoveEvent::EventID>(1, "EventID")},
};

constinit const MessageSchema SetEventSeen::Schema{
    ClassOf<SetEventSeen>("Protocol.SetEventSeen"),
    OpcodeAttribute(Opcode::Events, 5),
    {Field<&SetEventSeen::EventID>(1, "EventID")},
};

// The empty list is deliberate syntax for a message without fields: the opcode pair is its whole
// meaning. No range can be requested through it, whereas EventCalendar states its own Start and
// End.
constinit const MessageSchema GetEventCalendar::Schema{
    ClassOf<GetEventCalendar>("Protocol.GetEventCalendar"), OpcodeAttribute(Opcode::Events, 6), {}};

constinit const MessageSchema EventCalendar::Schema{
    ClassOf<EventCalendar>("Protocol.EventCalendar"),
    OpcodeAttribute(Opcode::Events, 7),
    {
        Field<&EventCalendar::Start>(1, "Start"),
        Field<&EventCalendar::End>(2, "End"),
        Field<&EventCalendar::Calendar>(3, "Calendar"),
    },
};

// Passing Debug as a third argument marks the message, and 255 keeps it away from the ordinary
// numbers, which run from 0 to 7 in this group. A new ordinary message can take 8 without moving
// this one.
constinit const MessageSchema DebugTriggerEvent::Schema{
    ClassOf<DebugTriggerEvent>("Protocol.DebugTriggerEvent"),
    OpcodeAttribute(Opcode::Events, 255, Debug),
    {Field<&DebugTriggerEvent::TypeID>(1, "TypeID")},
};

constinit const MessageSchema Offers::Schema{
    ClassOf<Offers>("Protocol.Offers"),
    OpcodeAttribute(Opcode::Offers, 0),
    {Field<&Offers::AllOffers>(1, "AllOffers")},
};

// TypeID (2) and OfferTypeID (11) are different members, so take care not to swap them.
// PurchasedCount and PurchaseLimit are also listed apart, at 5 and 10.
constinit const MessageSchema Offer::Schema{
    ClassOf<Offer>("Protocol.Offer"),
    OpcodeAttribute(Opcode::Offers, 1),
    {
        Field<&Offer::OfferID>(1, "OfferID"),
        Field<&Offer::TypeID>(2, "TypeID"),
        Field<&Offer::PlacementID>(3, "PlacementID"),
        Field<&Offer::EventID>(4, "EventID"),
        Field<&Offer::PurchasedCount>(5, "PurchasedCount"),
        Field<&Offer::Flags>(6, "Flags"),
        Field<&Offer::Price>(7, "Price"),
        Field<&Offer::IAPID>(8, "IAPID"),
        Field<&Offer::Items>(9, "Items"),
        Field<&Offer::PurchaseLimit>(10, "PurchaseLimit"),
        Field<&Offer::OfferTypeID>(11, "OfferTypeID"),
    },
};

// Despite the name there is no state field; the value carried is PurchasedCount, numbered 2 here
// and 5 in Offer.
constinit const MessageSchema OfferStateChanged::Schema{
    ClassOf<OfferStateChanged>("Protocol.OfferStateChanged"),
    OpcodeAttribute(Opcode::Offers, 2),
    {
        Field<&OfferStateChanged::OfferID>(1, "OfferID"),
        Field<&OfferStateChanged::PurchasedCount>(2, "PurchasedCount"),
    },
};

constinit const MessageSchema RemoveOffer::Schema{
    ClassOf<RemoveOffer>("Protocol.RemoveOffer"),
    OpcodeAttribute(Opcode::Offers, 3),
    {Field<&RemoveOffer::OfferID>(1, "OfferID")},
};

constinit const MessageSchema SetOfferSeen::Schema{
    ClassOf<SetOfferSeen>("Protocol.SetOfferSeen"),
    OpcodeAttribute(Opcode::Offers, 4),
    {Field<&SetOfferSeen::OfferID>(1, "OfferID")},
};

constinit const MessageSchema PurchaseOffer::Schema{
    ClassOf<PurchaseOffer>("Protocol.PurchaseOffer"),
    OpcodeAttribute(Opcode::Offers, 5),
    {Field<&PurchaseOffer::OfferID>(1, "OfferID")},
};

// Keyed by IAPID, as CancelPendingPurchase is, while PurchaseOffer uses OfferID. Offer lists both
// identifiers, which lets a reader relate one to the other.
constinit const MessageSchema ProceedWithIAP::Schema{
    ClassOf<ProceedWithIAP>("Protocol.ProceedWithIAP"),
    OpcodeAttribute(Opcode::Offers, 6),
    {Field<&ProceedWithIAP::IAPID>(1, "IAPID")},
};

constinit const MessageSchema CancelPendingPurchase::Schema{
    ClassOf<CancelPendingPurchase>("Protocol.CancelPendingPurchase"),
    OpcodeAttribute(Opcode::Offers, 7),
    {Field<&CancelPendingPurchase::IAPID>(1, "IAPID")},
};

constinit const MessageSchema DebugTriggerAllOffers::Schema{
    ClassOf<DebugTriggerAllOffers>("Protocol.DebugTriggerAllOffers"), OpcodeAttribute(Opcode::Offers, 255, Debug), {}};

constinit const MessageSchema Minigames::Schema{
    ClassOf<Minigames>("Protocol.Minigames"),
    OpcodeAttribute(Opcode::Minigames, 0),
    {Field<&Minigames::States>(1, "States")},
};

constinit const MessageSchema Minigame::Schema{
    ClassOf<Minigame>("Protocol.Minigame"),
    OpcodeAttribute(Opcode::Minigames, 1),
    {
        Field<&Minigame::MinigameID>(1, "MinigameID"),
        Field<&Minigame::TypeID>(2, "TypeID"),
        Field<&Minigame::EventID>(3, "EventID"),
        Field<&Minigame::PlayCount>(4, "PlayCount"),
    },
};

// Only PlayCount accompanies the ID, so TypeID and EventID have to come from the Minigame record.
// PlayCount is 2 here but 4 there.
constinit const MessageSchema UpdateMinigame::Schema{
    ClassOf<UpdateMinigame>("Protocol.UpdateMinigame"),
    OpcodeAttribute(Opcode::Minigames, 2),
    {
        Field<&UpdateMinigame::MinigameID>(1, "MinigameID"),
        Field<&UpdateMinigame::PlayCount>(2, "PlayCount"),
    },
};

constinit const MessageSchema RemoveMinigame::Schema{
    ClassOf<RemoveMinigame>("Protocol.RemoveMinigame"),
    OpcodeAttribute(Opcode::Minigames, 3),
    {Field<&RemoveMinigame::MinigameID>(1, "MinigameID")},
};

constinit const MessageSchema PlayMinigame::Schema{
    ClassOf<PlayMinigame>("Protocol.PlayMinigame"),
    OpcodeAttribute(Opcode::Minigames, 4),
    {
        Field<&PlayMinigame::MinigameID>(1, "MinigameID"),
        Field<&PlayMinigame::BatchPlay>(2, "BatchPlay"),
    },
};

constinit const MessageSchema MinigameRewards::Schema{
    ClassOf<MinigameRewards>("Protocol.MinigameRewards"),
    OpcodeAttribute(Opcode::Minigames, 5),
    {Field<&MinigameRewards::Rewards>(1, "Rewards")},
};

// NoOpcode stands where the opcode pair would be, so this type has no number pair by which it
// could be recognised as a message of its own.
constinit const MessageSchema EventCalendarEntry::Schema{
    ClassOf<EventCalendarEntry>("Protocol.EventCalendarEntry"),
    NoOpcode,
    {
        Field<&EventCalendarEntry::Start>(1, "Start"),
        Field<&EventCalendarEntry::End>(2, "End"),
        Field<&EventCalendarEntry::ID>(3, "ID"),
    },
};

} // namespace Protocol
