/*
 * Feeds modifiers to Zarn::Stats and checks the evaluated numbers, showing that priority groups,
 * not insertion order, decide the result.
 */
#include "zarn/core/stats.h"

#include <gmock/gmock.h>

using enum Zarn::StatOperation;
using testing::ElementsAre;
using testing::Pair;

TEST(Stats, AppliesGroupsInAscendingPriority) {
    Zarn::Stats<char> stats;
    stats.Add('h', Prod, 2, 1);
    stats.Add('h', Add, 1, 1);
    stats.Add({.Attribute = 'h', .Operation = Add, .Value = 10});
    stats.Add('h', Mul, 0.25f, 0);
    stats.Add('h', Mul, 0.25f, 0);
    stats.Add('d', Add, 3, 0);

    // Priority 0 gives (100 + 10) * 1.5 = 165, as the two Mul values are summed; priority 1 gives
    // (165 + 1) * 2 = 332.
    EXPECT_EQ(stats.Evaluate('h', 100), 332);
    EXPECT_EQ(stats.Evaluate('x', 100), 100);
    EXPECT_THAT(stats.Values(), ElementsAre(Pair('h', 32), Pair('d', 3)));
}

TEST(Stats, KeepsTheTightestBounds) {
    Zarn::Stats<char> stats;
    for (const auto& [operation, value] : {std::pair{Cup, 8}, {Cup, 5}, {Cap, 20}, {Cap, 50}}) {
        stats.Add('h', operation, value, 0);
    }
    // Cup is a floor and the highest wins (8); Cap is a ceiling and the lowest wins (20).
    EXPECT_EQ(stats.Evaluate('h', 0), 8);
    EXPECT_EQ(stats.Evaluate('h', 100), 20);

    stats.Add('h', Cup, 21, 0);
    EXPECT_THROW(stats.Evaluate('h', 0), std::invalid_argument);
}

TEST(Stats, LeftJoinMergesOwnAttributesAndSharesNewPriorities) {
    Zarn::Stats<char> deck;
    Zarn::Stats<char> hero;
    deck.Add('d', Add, 10, 0);
    hero.Add('d', Add, 5, 0);
    hero.Add('d', Prod, 2, 1);
    hero.Add('h', Add, 100, 0);

    deck.LeftJoin(hero);
    // (10 + 5) * 2 = 30; 'h' is dropped because deck lacks it.
    EXPECT_THAT(deck.Values(), ElementsAre(Pair('d', 30)));

    hero.Add('d', Add, 1000, 0);
    hero.Add('d', Prod, 2, 1);
    // Priority 0 was merged into deck's own group, so the later 1000 is not seen. Priority 1 is
    // shared, so the second Prod is: 15 * 2 * 2 = 60.
    EXPECT_EQ(deck.Evaluate('d', 0), 60);
}
