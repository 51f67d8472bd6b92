/*
 * Builds the leaderboards, the event calendar and the battle log for a player, and hooks the rules
 * of the live events to the handlers. The rankings are not stored: Roster makes the same bots anew
 * for each request from a generator seeded with the player's ID, adds the bots met in battle, and
 * puts the player last. Rank then sorts such a roster by a chosen value and numbers the entries.
 * Since the draws come from one sequence, adding, removing or reordering a draw changes what
 * follows it. RankedProfile uses the same roster to fill in the profile of a bot seen in a
 * ranking.
 */
#include "server/modules/modules.h"

#include "game/data/rows/config_rows.h"
#include "game/data/rows/event_rows.h"
#include "game/data/rows/item_rows.h"
#include "protocol/events.h"
#include "protocol/leaderboards.h"
#include "server/modules/rankings.h"
#include "server/rules/battle_record.h"
#include "server/rules/belongings.h"
#include "server/rules/bots.h"
#include "server/rules/live_events.h"
#include "server/rules/standing.h"
#include "zarn/core/utils/xoshiro128.h"

#include <algorithm>

namespace Server {
namespace {

using Protocol::LeaderboardEntry;
using LeaderboardType = Protocol::Leaderboard::LeaderboardType;
using LeaderboardScope = Protocol::Leaderboard::LeaderboardScope;

// The bots in a player's rankings: the same ones each time, drawn from the player's ID.
constexpr int RosterSize = 40;
constexpr int GuildCount = 24;
// FI is listed twice, so a draw gives it 2 times in 10 and the other countries once in 10.
constexpr std::array Countries{"FI", "SE", "NO", "DE", "FR", "GB", "US", "JP", "FI", "BR"};

// One line of a ranking before it is sorted, with the values of all the leaderboards side by side.
// Guild stays empty for an entry without one.
struct Ranked {
    int UserID = 0;
    std::string Name;
    std::string Country;
    std::optional<std::string> Guild;
    float Rating = 0;
    float Adventure = 0;
    float XP = 0;
};

// Draws one name from those of the given section. An empty section gives "Bot" without using up a
// draw, so the draws after it shift.
std::string PickWord(const GameTables& tables, int section, Zarn::Xoshiro128& dice) {
    std::vector<std::string> words;
    for (const Ptr<const NameRow> word : tables.Names) {
        if (word->Section == section) {
            words.push_back(word->Name);
        }
    }
    return words.empty() ? std::string("Bot") : words[dice.Value() % words.size()];
}

// The first word is drawn in a statement of its own because C++ does not fix the order in which
// the operands of + are evaluated, and the two draws must come in the same order each time.
std::string TwoWords(const GameTables& tables, Zarn::Xoshiro128& dice) {
    std::string first = PickWord(tables, 0, dice);
    return first + " " + PickWord(tables, 1, dice);
}

// Uses a generator of its own, so that the roster and the guild leaderboard get the same names for
// the same seed, however many draws either has made.
std::vector<std::string> GuildNames(const GameTables& tables, int seed) {
    Zarn::Xoshiro128 dice(seed ^ 0x6u);
    std::vector<std::string> names;
    for (int i = 0; i < GuildCount; ++i) {
        names.push_back(TwoWords(tables, dice));
    }
    return names;
}

// Maps a draw onto the range from low to high: a draw of 0.25 between 0 and 1600 gives 400.
float Spread(Zarn::Xoshiro128& dice, float low, float high) {
    return low + (high - low) * dice.Single();
}

// Returns the generated bots, then those from the battle log, then the player. The player must
// stay last: OnGetLeaderboard reads the country from the back of the list.
std::vector<Ranked> Roster(Session& session) {
    const GameTables& tables = session.Tables();
    Player& player = session.GetPlayer();
    Zarn::Xoshiro128 dice(player.UserID);
    const std::vector<std::string> guilds = GuildNames(tables, player.UserID);
    std::vector<Ranked> roster;
    for (int i = 0; i < RosterSize; ++i) {
        // Generated bots have the IDs -1000 down to -1039. Members of a braced list are
        // initialised from left to right, so the name is drawn before the country.
        Ranked bot{
            .UserID = -1000 - i, .Name = TwoWords(tables, dice), .Country = Countries[dice.Value() % Countries.size()]};
        // About seven bots in ten are in a guild, picked from the list that the guild leaderboard
        // shows.
        if (dice.Single() < 0.7f) {
            bot.Guild = guilds[dice.Value() % guilds.size()];
        }
        bot.Rating = std::round(Spread(dice, 0, 1600));
        bot.Adventure = Spread(dice, 1, 15);
        bot.XP = std::round(Spread(dice, 0, 6000));
        roster.push_back(std::move(bot));
    }
    // The bots that the player has met in ranked battles, as they were then.
    for (const Protocol::BattleLogEntry& entry : player.BattleLog) {
        for (const Protocol::BattleLogPlayerEntry& side : entry.Players) {
            const auto& profile = side.Profile;
            // The player's own side is left out, and a bot met more than once is added just once,
            // with the profile from the first entry that holds it.
            if (!profile || profile->UserID == player.UserID ||
                std::ranges::any_of(roster, [&](const Ranked& r) { return r.UserID == profile->UserID; })) {
                continue;
            }
            // The profile supplies the values except for Adventure, which is drawn here. These
            // draws come after those of the generated bots, so a growing battle log does not
            // change the latter.
            roster.push_back({.UserID = profile->UserID,
                              .Name = profile->UserName.value_or(""),
                              .Country = profile->CountryCode.value_or(""),
                              .Rating = profile->Rating,
                              .Adventure = Spread(dice, 1, 15),
                              .XP = profile->XP});
        }
    }
    const Protocol::PlayerProfile self = Standing::ProfileOf(tables, player);
    Ranked me{.UserID = player.UserID,
              .Name = self.UserName.value_or(""),
              .Country = self.CountryCode.value_or(""),
              .Rating = player.Rating,
              .XP = self.XP};
    for (const Protocol::Campaign& campaign : player.Campaigns) {
        if (const auto row = tables.Campaigns.Find(campaign.TypeID); row && row->IDText == "CAMPAIGN_ADVENTURE") {
            // Whole levels plus a fraction: 12 completed with a progress of 0.5 makes 12.5. The
            // cap of 0.99 keeps a full progress bar below the next completed level, 12.99 instead
            // of 13.
            me.Adventure = static_cast<float>(campaign.LastCompleted) + std::clamp(campaign.Progress, 0.0f, 0.99f);
        }
    }
    roster.push_back(std::move(me));
    return roster;
}

float ValueOf(const Ranked& entry, LeaderboardType type) {
    switch (type) {
    case LeaderboardType::Adventure: return entry.Adventure;
    case LeaderboardType::XP: return entry.XP;
    default: return entry.Rating;
    }
}

// Sorts from high to low by the given value. The sort is stable, so equal values keep the roster's
// order, which puts the player behind bots with the same value, yet they still get consecutive
// ranks. No count means the whole roster; a count of 0 or less gives an empty list.
std::vector<LeaderboardEntry> Rank(std::vector<Ranked> roster, auto value, std::optional<int> count) {
    std::ranges::stable_sort(roster, std::greater{}, value);
    std::vector<LeaderboardEntry> entries;
    for (const Ranked& entry : roster) {
        if (count && static_cast<int>(entries.size()) >= *count) {
            break;
        }
        entries.push_back({.Rank = static_cast<int>(entries.size()) + 1,
                           .UserID = entry.UserID,
                           .UserName = entry.Name,
                           .Value = value(entry),
                           .CountryCode = entry.Country,
                           .GuildName = entry.Guild});
    }
    return entries;
}

void OnGetLeaderboard(Session& session, const Protocol::GetLeaderboard& request) {
    std::vector<Ranked> roster = Roster(session);
    if (request.Scope == LeaderboardScope::Country) {
        // A copy, not a reference, because erase_if moves the entries about while the predicate
        // still compares with it. The player always matches and so stays in the list.
        const std::string country = roster.back().Country;
        std::erase_if(roster, [&](const Ranked& entry) { return entry.Country != country; });
    }
    session.Send(Protocol::Leaderboard{
        .Type = request.Type,
        .Scope = request.Scope,
        .Entries = Rank(
            std::move(roster), [type = request.Type](const Ranked& r) { return ValueOf(r, type); }, std::nullopt),
    });
}

void OnGetGuildLeaderboard(Session& session, const Protocol::GetGuildLeaderboard& request) {
    const int seed = session.GetPlayer().UserID;
    const std::vector<std::string> names = GuildNames(session.Tables(), seed);
    // A second generator, apart from the one for the names, so that the values and icons are the
    // same at each request.
    Zarn::Xoshiro128 dice(seed ^ 0x60u);
    std::vector<Protocol::GuildLeaderboardEntry> entries;
    for (size_t i = 0; i < names.size(); ++i) {
        // Both values are drawn whichever is asked for. That keeps the later draws in step, so a
        // guild has the same icon and colours in both rankings.
        const double rating = std::round(Spread(dice, 500, 30000));
        const double gift = std::round(Spread(dice, 0, 2400));
        // Rows 1-6 of the sheets: light icons on dark grounds, so that every icon is seen.
        const int icon = 1 + static_cast<int>(dice.Value() % 6);
        const int iconColor = 1 + static_cast<int>(dice.Value() % 6);
        const int ground = 1 + static_cast<int>(dice.Value() % 6);
        // The IDs follow the order of the names, from 9000 to 9023, and so do not depend on the
        // rank.
        entries.push_back({.GuildID = static_cast<int64_t>(9000 + i),
                           .Name = names[i],
                           .Value = request.Type == Protocol::GuildLeaderboard::LeaderboardType::Gift ? gift : rating,
                           .IconID = icon,
                           .IconColorID = iconColor,
                           .BackgroundColorID = ground});
    }
    std::ranges::stable_sort(entries, std::greater{}, &Protocol::GuildLeaderboardEntry::Value);
    // Ranks can be set only after the sort, since they are the positions in it.
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].Rank = static_cast<int>(i) + 1;
    }
    session.Send(Protocol::GuildLeaderboard{.Type = request.Type, .Entries = std::move(entries)});
}

// An event's ranking is by the points of that event, which the bots gather as well.
void OnGetEventLeaderboard(Session& session, const Protocol::GetEventLeaderboard& request) {
    std::vector<Ranked> roster = Roster(session);
    // Seeded with the event, so a bot's points differ from event to event but not between two
    // requests for the same one.
    Zarn::Xoshiro128 dice(request.EventID);
    Player& player = session.GetPlayer();
    const Belongings belongings(session.Tables(), player);
    for (Ranked& entry : roster) {
        // Rating is reused to carry the event's points, on this local roster alone. The player's
        // points are the count of the event currency held now. The player takes no draw.
        entry.Rating =
            entry.UserID == player.UserID
                ? static_cast<float>(belongings.Count(*session.Tables().WellKnown[CurrencyItemRow::EventPoint]))
                : std::round(Spread(dice, 0, 400));
    }
    // The player is taken out before the ranking, so that no gap is left in the ranks and the
    // count is filled with bots.
    if (!request.IncludePlayer) {
        std::erase_if(roster, [&](const Ranked& entry) { return entry.UserID == player.UserID; });
    }
    session.Send(Protocol::EventLeaderboard{
        .EventID = request.EventID,
        .Entries = Rank(
            std::move(roster), [](const Ranked& r) { return r.Rating; }, request.Count),
    });
}

// Three weeks from today's midnight, in UTC, as the events run.
void OnGetEventCalendar(Session& session, const Protocol::GetEventCalendar&) {
    constexpr TimeSpan Day{TimeSpan::TicksPerDay};
    const DateTime now = Clock::UtcNow();
    // Cuts off the part of the day that has passed: at 15:30 the start is 00:00 of the same day,
    // and the end is 21 days after that.
    const DateTime start{now.Ticks - now.Ticks % TimeSpan::TicksPerDay};
    Protocol::EventCalendar calendar{.Start = start, .End = start + Day * 21};
    const DateTime epoch = LiveEvents::EpochOf(session.GetPlayer());
    for (const Ptr<const EventRow> row : session.Tables().Events) {
        // Events without a UI are left out of the calendar.
        if (!row->EventUI) {
            continue;
        }
        // An event that runs several times in the three weeks gets an entry for each occurrence,
        // all with the same ID. The schedule is reckoned from the player's own epoch, so two
        // players can get different dates.
        for (const LiveEvents::Occurrence& occurrence :
             LiveEvents::Schedule(session.Tables(), *row, epoch, start, calendar.End)) {
            calendar.Calendar.push_back({.Start = occurrence.Start, .End = occurrence.End, .ID = row->ID});
        }
    }
    session.Send(calendar);
}

void OnGetBattleLog(Session& session, const Protocol::GetBattleLog& request) {
    session.Send(BattleRecord::LatestPage(session.GetPlayer(), request.Count));
}

void SendBattleLog(Session& session) {
    session.Send(BattleRecord::LatestPage(session.GetPlayer(), std::nullopt));
}

} // namespace

void RegisterLiveEvents(Handlers& handlers) {
    handlers.OnJoin.Subscribe(&SendBattleLog);
    handlers.OnTimePassed.Subscribe(&BattleRecord::RunDefences);
    handlers.OnTimePassed.Subscribe(&LiveEvents::Run);
    handlers.On(&LiveEvents::OnClaimQuest);
    handlers.On(&LiveEvents::OnPlayMinigame);
    handlers.On(&LiveEvents::OnSetEventSeen);
    handlers.On(&LiveEvents::OnSetQuestSeen);
    handlers.On(&OnGetLeaderboard);
    handlers.On(&OnGetGuildLeaderboard);
    handlers.On(&OnGetEventLeaderboard);
    handlers.On(&OnGetEventCalendar);
    handlers.On(&OnGetBattleLog);
}

// Finds the profile of a ranked bot by its ID, or nothing for an ID that is in neither the battle
// log nor the roster. A profile saved in the log goes first, as it is complete; otherwise one is
// made up from the roster entry.
std::optional<Protocol::PlayerProfile> RankedProfile(Session& session, int userID) {
    for (const Protocol::BattleLogEntry& entry : session.GetPlayer().BattleLog) {
        for (const Protocol::BattleLogPlayerEntry& side : entry.Players) {
            if (side.Profile && side.Profile->UserID == userID) {
                return *side.Profile;
            }
        }
    }
    const std::vector<Ranked> roster = Roster(session);
    const auto bot = std::ranges::find(roster, userID, &Ranked::UserID);
    // The roster holds the player too, but the profile made below is marked as a bot's, so the
    // player is turned away here.
    if (bot == roster.end() || userID == session.GetPlayer().UserID) {
        return std::nullopt;
    }
    const GameTables& tables = session.Tables();
    // Negative IDs wrap around to large seeds: -1000 becomes 4294966296. The seed depends on
    // nothing but the ID, so the counters below come out the same at each request.
    const auto seed = static_cast<uint32_t>(userID);
    Protocol::PlayerProfile profile{
        .UserID = userID,
        .UserName = bot->Name,
        .CountryCode = bot->Country,
        .Rating = bot->Rating,
        .XP = bot->XP,
        .Items = Bots::DecksFor(tables, bot->Rating, seed),
        .IsBot = true,
        .PlayerTag = Standing::TagOf(userID),
    };
    Zarn::Xoshiro128 dice(seed);
    for (const Ptr<const StatisticsItemRow> counter : tables.StatisticsItems) {
        // Each counter of the sheets gets a number from 0 to 39.
        profile.Statistics.push_back({.TypeID = counter->ID, .Count = static_cast<int>(dice.Value() % 40)});
    }
    return profile;
}

} // namespace Server
