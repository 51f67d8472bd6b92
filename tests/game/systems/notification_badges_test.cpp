/*
 * Exercises a tree of badge counts addressed by slash-separated paths, where a branch's counts are
 * summed from what lies below it. The fixture is built anew for each test, with the tree as a
 * component on an object of its own and a watcher to register as listener. Watcher::Take zeroes
 * its counter, so an expected number covers the calls since the previous Take.
 */
#include "game/systems/badges/notification_badges.h"

#include "support/engine_test.h"

namespace {

using enum NotificationBadgeType;
using Badge = NotificationBadges::Badge;
using Badges = NotificationBadges::Badges;

// Counts how often the tree calls it.
struct Watcher : Tracked {
    void Refresh() { ++Calls; }
    int Take() { return std::exchange(Calls, 0); }

    int Calls = 0;
};

class NotificationBadgesTest : public EngineTest {
protected:
    Badges Get(const std::string& path, bool root = true, bool children = true) const {
        return m_tree.Get(std::array{path}, root, children);
    }

    NotificationBadges& m_tree = Object::Create("Badges").Add<NotificationBadges>();
    Watcher m_watcher;
};

TEST_F(NotificationBadgesTest, ABranchSumsWhatIsBelowItByType) {
    m_tree.Set("inventory/3/1", Badges({{New, 1}, {Upgrade, 3}}));
    EXPECT_EQ(Get("inventory").Total(), 4);
    EXPECT_FALSE(Get("inventory").IsLeaf);
    EXPECT_TRUE(Get("/inventory/3/1/").IsLeaf);
    EXPECT_FALSE(Get("inventory//3").List);
    EXPECT_FALSE(Get("inventory", true, false).List);
    EXPECT_FALSE(Get("inventory/3/1", false, true).List);

    m_tree.Set("inventory/3/2", {New, 2});
    // Upgrade is already there, so 3 - 3 removes it although the mask names only New. Claim is
    // not, so the mask keeps it out. That leaves New 1 + 2 = 3.
    m_tree.Add("inventory/3/1", Badges({{Upgrade, -3}, {Claim, 1}}), New);
    EXPECT_EQ(Get("").List, (std::vector<Badge>{{New, 3}}));
}

TEST_F(NotificationBadgesTest, AMaskKeepsOutOnlyTypesThatAreNotThereYet) {
    m_tree.Set("a", Badges({{New, 1}, {Claim, 10}}));
    m_tree.Set("b", Badges({{New, 2}, {Upgrade, 20}}));
    // Filters apply in order. From `a` the mask lets in New 1. From `b` New is added despite the
    // mask, being in the result already, while Upgrade is kept out.
    const NotificationBadges::PathFilter filters[] = {{"a", New}, {"b", Claim}};
    EXPECT_EQ(m_tree.Get(filters, true, true).List, (std::vector<Badge>{{New, 3}}));
}

TEST_F(NotificationBadgesTest, ListenersHearOfChangesBelowThemAndOutlastAClear) {
    m_tree.AddListener("a/b", &m_watcher, &Watcher::Refresh);
    m_tree.Set("a/b/c", {New, 1});
    m_tree.Set("a/x", {New, 1});
    m_tree.Remove("a/b/c", Claim);
    m_tree.Clear("a/b/");
    EXPECT_EQ(m_watcher.Take(), 1);

    m_tree.Clear();
    m_tree.Set("a/b/c", Badges(std::vector<Badge>()));
    EXPECT_EQ(m_watcher.Take(), 1);
    EXPECT_FALSE(Get("").List);

    m_tree.Set("a/b/c", {New, 1});
    // Disabling hides the counts without dropping them: the total reads 0 here and 1 again once
    // enabled.
    m_tree.SetBadgesEnabled(false);
    EXPECT_EQ(m_watcher.Take(), 2);
    EXPECT_EQ(Get("a").Total(), 0);
    m_tree.RemoveListener("a/b", &m_watcher, &Watcher::Refresh);
    m_tree.SetBadgesEnabled(true);
    EXPECT_EQ(m_watcher.Take(), 0);
    EXPECT_EQ(Get("a").Total(), 1);
}

TEST_F(NotificationBadgesTest, DeletingANodeIsTheLastThingItsListenersHear) {
    m_tree.AddListener("a/b", &m_watcher, &Watcher::Refresh);
    m_tree.SetOrDelete("a", true, {New, 1});
    m_tree.Set("a/b", {New, 1});
    EXPECT_EQ(m_watcher.Take(), 1);
}

TEST_F(NotificationBadgesTest, AListenerMayDeleteTheTreeThatIsCallingIt) {
    bool deleted = false;
    m_tree.AddListener("a/b", &m_watcher, [&] {
        // The flag is raised before Delete, so a call made during the deletion cannot start
        // another.
        if (!std::exchange(deleted, true)) {
            m_tree.Delete();
        }
    });
    m_tree.Set("a/c", {New, 1});
    m_tree.Clear();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(Get("").List);
}

} // namespace
