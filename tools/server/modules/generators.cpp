/*
 * Gives players items over time. A new player gets one generator for each row of the table and a
 * full stock; joining sends the generators, and passing time adds what is due up to each maximum.
 */
#include "server/modules/modules.h"

#include "server/rules/belongings.h"

namespace Server {
namespace {

// Gives at most what is missing. With a maximum of 20 and 18 held, a count of 5 gives 2; with 25
// held the missing -5 becomes 0, so nothing is taken away.
void Refill(Belongings belongings, const ItemGeneratorRow& row, int64_t count) {
    const int64_t missing = row.MaxCount - belongings.Count(*row.Item);
    belongings.Give(*row.Item, static_cast<int>(std::max<int64_t>(std::min(count, missing), 0)));
}

void StartGenerators(World& world, Player& player) {
    const GameTables& tables = world.Sheets.Tables();
    for (const Ptr<const ItemGeneratorRow> row : tables.ItemGenerators) {
        // The row's ID serves as the generator's own ID too, since a player has one of each type.
        player.Generators.push_back({.GeneratorID = row->ID, .TypeID = row->ID, .LastTimestamp = Clock::UtcNow()});
        Refill(Belongings(tables, player), *row, row->MaxCount);
    }
}

void SendGenerators(Session& session) {
    session.Send(Protocol::ItemGenerators{.AllGenerators = session.GetPlayer().Generators});
}

// A generator keeps its beat while it is full, as the client's countdown assumes.
void RunGenerators(Session& session) {
    for (Protocol::ItemGenerator& generator : session.GetPlayer().Generators) {
        const auto row = Zarn::RowWithID(session.Tables().ItemGenerators, generator.TypeID);
        const int64_t interval = std::max(row->Interval, 1) * TimeSpan::TicksPerSecond;
        // Only whole intervals count and the rest is kept: after 150 seconds at an interval of 60
        // there are 2 beats, the timestamp moves by 120 and 30 seconds stay towards the next. The
        // interval is at least one second, which also rules out a division by zero.
        const int64_t beats = (Clock::UtcNow() - generator.LastTimestamp).Ticks / interval;
        if (beats > 0) {
            generator.LastTimestamp += TimeSpan{beats * interval};
            session.Notify(Protocol::ItemGeneratorChanged{generator.GeneratorID, generator.LastTimestamp});
            Refill(Belongings(session), *row, beats * row->Count);
        }
    }
}

} // namespace

void RegisterGenerators(Handlers& handlers) {
    handlers.OnNewPlayer.Subscribe(&StartGenerators);
    handlers.OnJoin.Subscribe(&SendGenerators);
    handlers.OnTimePassed.Subscribe(&RunGenerators);
}

} // namespace Server
