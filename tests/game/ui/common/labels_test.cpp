/*
 * Checks the texts that small UI labels show: shortened numbers, time spans, countdowns, calendar
 * stamps, stat lines, notification badges and a keyed list of words. Where a widget is needed, it
 * goes under a root that starts inactive; the test feeds it state and compares what Shown reads
 * back from the text components below it. Time is under the test's control: Freeze pins the clock,
 * PassSecond moves it on and runs frames, and TearDown lets it go. Callbacks leave notes that
 * TakeNotes hands over and clears, so an expectation covers just what happened since the one
 * before.
 */
#include "content/common/labels.h"

#include "content/loadable_assets.h"
#include "game/data/rows/card_rows.h"
#include "game/systems/state_fixture.h"
#include "game/ui/common/labels/state_label_handler.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Zarn::UIUtils::TimeFormat;

class LabelsTest : public StateTest {
protected:
    void TearDown() override {
        // The clock is shared by the whole program, so a time pinned by one test would otherwise
        // carry over into the next.
        Clock::Set(std::nullopt);
        StateTest::TearDown();
    }

    // Stops the device's clock, and with it the server's.
    static DateTime Freeze() {
        Clock::Set(Clock::UtcNow());
        // Targets are counted from the connection's time, so the tests add their spans to this
        // value and not to the device's clock.
        return Zarn::Connection::UtcNow();
    }
    static void PassSecond() {
        // The clock stands still between calls, so the frames run below all see one and the same
        // instant: many updates, but a single new second.
        Clock::Set(Clock::UtcNow() + TimeSpan::FromSeconds(1));
        Step(61);
    }

    // The texts that can be seen, in order.
    static std::string Shown(Kit::Node node) {
        std::vector<std::string> texts;
        for (const Text* text : node->FindAllInChildren<Text>()) {
            texts.push_back(text->ShownText());
        }
        return fmt::format("{}", fmt::join(texts, " "));
    }

    // Inactive until a test has built its widgets.
    Ref<Object> m_root = Object::Create("Root", false);
};

TEST(ShortNumbers, RoundAwayFromZeroAndNeverHideAFraction) {
    // The cases sit on the edges. 999 stays whole, while 999.5 is first rounded up to 1000 and
    // then reads 1.0K; its negative becomes -1,000 without a suffix. 99500 is 99.5 thousand and
    // shows as 100K with no decimal, and 995000 already moves on to 1.0M. T is the last suffix, so
    // 1.5e15 grows in front of it as 1,500T.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {0.4f, "1"},         {-0.4f, "-1"},       {1.5f, "2"},        {999, "999"},
        {999.5f, "1.0K"}, {-999.5f, "-1,000"}, {1250, "1.3K"},      {-12345, "-12.3K"}, {99500, "100K"},
        {995000, "1.0M"}, {1.5e9f, "1.5B"},    {1.5e15f, "1,500T"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(StatLabel::FormatNumberSuffix(number), text);
    }
}

TEST_F(LabelsTest, TimesAreCutToTheirLargestUnits) {
    // 3903 seconds are 1 h 5 min 3 s: the single stamp keeps the hour, the double stamp adds the
    // minutes, and the digital form leaves the hours out and shows 5:03. A zero in second place is
    // dropped, not skipped over: 7240 seconds are 2 h 0 min 40 s and read 2h, and 88200 are 1 d 0
    // h 30 min and read 1d. A negative span counts as zero.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {-90000, "0s", "0s", "0:00"},    {90, "1m", "1m 30s", "1:30"},       {3903, "1h", "1h 5m", "5:03"},
        {7240, "2h", "2h", "0:40"},      {86399, "23h", "23h 59m", "59:59"}, {88200, "1d", "1d", "30:00"},
        {104400, "1d", "1d 5h", "0:00"},
    };
    for (const auto& [seconds, single, pair, digital] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(FormatTime(span, TimeFormat::SingleStamp), single);
        EXPECT_EQ(FormatTime(span, TimeFormat::DoubleStamp), pair);
        EXPECT_EQ(FormatTime(span, TimeFormat::Digital), digital);
    }
}

TEST_F(LabelsTest, ACountdownRoundsUpAndCompletesOncePerArming) {
    const DateTime target = Freeze() + TimeSpan::FromSeconds(0.3);
    Zarn::CountdownTimer& timer = Kit::Countdown(*m_root, "Timer");
    m_root->SetActive(true);
    timer.Prepare(target, TimeFormat::SingleStamp, [&] {
        m_notes.push_back("first");
        // Arms the timer again from inside its own completion, with a target that has already
        // passed. The second completion must wait for a later update: it is not noted within the
        // same PassSecond, nor while the timer is disabled.
        timer.Prepare(target, [this] { m_notes.push_back("second"); });
    });
    // 0.3 seconds are left; rounding up keeps the label from showing 0s before the target is
    // reached.
    EXPECT_EQ(Shown(timer), "1s");

    PassSecond();
    EXPECT_EQ(Shown(timer), "0s");
    EXPECT_EQ(TakeNotes(), "first");

    timer.SetEnabled(false);
    PassSecond();
    EXPECT_EQ(TakeNotes(), "");
    timer.SetEnabled(true);
    PassSecond();
    EXPECT_EQ(TakeNotes(), "second");
}

TEST_F(LabelsTest, TheLastSecondsTickWhileTheBarEmpties) {
    const DateTime end = Freeze() + TimeSpan::FromSeconds(4.25);
    auto& effect = m_root->Add<Zarn::CountdownEffect>();
    Zarn::CountdownSlider& bar = Kit::CountdownBar(*m_root, "Bar");
    m_root->SetActive(true);
    std::vector<float> ticks;
    effect.m_secondCount = 3;
    // Each tick records the bar's value at that moment, which ties the two widgets to the same
    // remaining time.
    effect.Prepare(end, [&] { ticks.push_back(bar.m_slider->Value()); });
    bar.Prepare(TimeSpan::FromSeconds(10), end, Zarn::CountdownSlider::Type::Down);

    // The remaining time runs 3.25, 2.25, 1.25, 0.25 and then below zero. With a count of 3, the
    // second at 3.25 is still too early to tick, and the passes after the end must add nothing.
    for (int i = 0; i < 7; ++i) {
        PassSecond();
    }
    EXPECT_THAT(ticks, ElementsAre(2.25f, 1.25f, 0.25f));
}

TEST_F(LabelsTest, TimeStampsGoByTheLocalCalendar) {
    const DateTime now = *DateTime::From(2026, 1, 15, 12);
    Clock::Set(now);
    // Subtracting the local time of day gives the instant at which the local day began, whatever
    // the machine's time zone. At two hours ahead of UTC, noon is 14:00 local, so midnight is
    // 22:00 UTC on the day before.
    const DateTime midnight = now - now.ToLocalTime().TimeOfDay();
    const DateTime lateYesterday = midnight - TimeSpan::FromMinutes(1);
    TimeStampLabel& label = Kit::TimeStamp(*m_root, "Stamp");
    m_root->SetActive(true);

    label.PrepareDate(midnight);
    EXPECT_EQ(Shown(label), "Today");
    label.PrepareDateTime(lateYesterday);
    EXPECT_EQ(Shown(label), Formatting::Format("Yesterday at {0:t}", lateYesterday.ToLocalTime()));
    // Only 24 hours and one minute now separate the clock from the stamp, yet two local midnights
    // lie between them, so it is no longer yesterday and the full date is shown.
    Clock::Set(midnight + TimeStampLabel::OneDay);
    label.PrepareDateTime(lateYesterday);
    EXPECT_EQ(Shown(label), Formatting::Format("{0:g}", lateYesterday.ToLocalTime()));
}

TEST_F(LabelsTest, StatLinesCompareTwoLevels) {
    InstallLoadableAssets();
    m_root->SetActive(true);
    const StatAttributeRow attributes[] = {{.Order = 2, .Name = "Power"},
                                           {.Order = 1, .Name = "Luck"},
                                           {.Order = 3, .Name = "Lost"},
                                           {.Order = 4, .Name = "Won"}};
    const StatRow power{.Attribute = &attributes[0], .Format = "{0}", .UseSIPrefix = true};
    const StatRow luck{.Attribute = &attributes[1], .Format = "{0:P0}"};
    const StatRow lost{.Attribute = &attributes[2], .Format = "{0}"};
    const StatRow won{.Attribute = &attributes[3], .Format = "{0}"};
    // Lost exists at level 1 alone and Won at level 2 alone, and Luck is the same at both, which
    // covers a stat that goes, one that comes and one that stays. The rows are linked by address,
    // so these arrays must outlive the table and the card.
    const GearStatRow stats[] = {{"", 1, &power, 900},  {"", 1, &luck, 12}, {"", 1, &lost, 3},
                                 {"", 2, &power, 1250}, {"", 2, &luck, 12}, {"", 2, &won, 4}};
    Zarn::Table<GearStatRow> table;
    for (const GearStatRow& row : stats) {
        table.push_back(&row);
    }
    const GearRow gear{.Stats = table};
    GearItemRow card;
    card.Gear = &gear;
    // Two levels make level 2 the last one, so the labels made for it below have no next value to
    // compare with.
    card.Levels = Zarn::Table<UpgradeLevelRow>(2);

    StatLabel::CreateLabels(&card, 1, *m_root, true);
    // Lines follow the attributes' Order, not the order of the rows. Power shows 900 and its next
    // value, 1250 shortened to 1.3K, while the unchanged Luck shows one value: 12 as a percentage
    // is 1200%.
    EXPECT_EQ(Shown(*m_root), "Luck 1200% Power 900 1.3K Lost 3 Won 4");

    StatLabel::CreateLabels(&card, 2, *m_root, true);
    // The root still held the labels of the first call; after this frame only the new ones may be
    // left.
    Step();
    EXPECT_EQ(Shown(*m_root), "Luck 1200% Power 1.3K Won 4");

    // Between two given levels, the unchanged Luck gets no line. Animate then moves Power from 900
    // towards 1250: 1.1K is a value on the way, 1.3K the end.
    for (const Ref<StatLabel>& label :
         StatLabel::CreateLabels(&card, 1, 2, *m_root, StatLabel::ValueType::From, false, false)) {
        label->Animate();
    }
    StepSeconds(0.25f);
    EXPECT_EQ(Shown(*m_root), "Power 1.1K Lost 3 Won 4");
    StepSeconds(0.3f);
    EXPECT_EQ(Shown(*m_root), "Power 1.3K Lost 3 Won 4");
}

TEST_F(LabelsTest, ABlockShowsItsCountHealthAndTheNumberItSpawns) {
    const StatRow spawns;
    const EffectRow silent;
    const EffectRow spawn{
        .Type = EffectRow::EffectType::SpawnMonster, .Stat = &spawns, .Monster = Zarn::Table<LevelBlockRow>(3)};
    const LevelBlockStatRow row{.HP = 40, .Count = 2, .Buffs = {{&spawn, 9}}, .OnDeath = {{&silent, 9}, {&spawn, 9}}};

    StatLabel::Entries stats;
    StatLabel::GatherStats(stats, row);
    const auto value = [](float expected) { return testing::Field(&StatLabel::Entry::Value, expected); };
    // The 3 is the number of entries in the effect's Monster table, not the 9 that stands beside
    // the effect. The effect without a Stat adds no line, and the spawning one adds a single line
    // although it is in both lists.
    EXPECT_THAT(stats, ElementsAre(value(2), value(40), value(3)));
}

TEST_F(LabelsTest, ABadgeShowsLeavesByTypeAndBranchesByTotalAcrossJoins) {
    using enum NotificationBadgeType;
    NotificationBadges& tree = *NotificationBadges::Instance;
    NotificationBadge& badge = Kit::Badge(*m_root);
    m_root->SetActive(true);
    const auto markers = [&] {
        std::vector<std::string> shown;
        for (const NotificationBadgeContent* marker : badge.Owner().FindAllInChildren<NotificationBadgeContent>()) {
            // A marker reads as its object's name followed by its text, so Upgrade3 is the Upgrade
            // marker showing 3, and New is one that shows no number.
            shown.push_back(marker->Owner().Name() + Shown(marker->Owner()));
        }
        return shown;
    };

    badge.SetPath({"cards/1"});
    tree.Set("cards/1", NotificationBadges::Badges({{New, 1}, {Upgrade, 3}, {Claim, 0}}));
    EXPECT_THAT(markers(), ElementsAre("New", "Upgrade3"));
    // "cards" is a branch, so it shows one Group marker with a total; the filter lets in the one
    // New and leaves the three upgrades out.
    badge.SetFilteredPath({{"cards", New}});
    EXPECT_THAT(markers(), ElementsAre("Group1"));

    badge.SetEnabled(false);
    // A path set while the badge is disabled is kept but not drawn: the old total stays until the
    // badge is enabled, and then reads 1 + 3 + 0 = 4.
    badge.SetPath({"cards"});
    EXPECT_THAT(markers(), ElementsAre("Group1"));
    badge.SetEnabled(true);
    EXPECT_THAT(markers(), ElementsAre("Group4"));

    Join({});
    EXPECT_THAT(markers(), IsEmpty());
    // The join emptied the tree, but the badge still follows "cards", so a new leaf below it shows
    // up without another SetPath. Totals above 999 are capped.
    tree.Set("cards/2", {New, 1000});
    EXPECT_THAT(markers(), ElementsAre("Group999+"));
    tree.SetBadgesEnabled(false);
    EXPECT_THAT(markers(), IsEmpty());
}

// Lists the words that are not empty.
class WordList : public StateLabelHandler<Shared<std::string>, Shared<std::string>, Text> {
public:
    using Word = Shared<std::string>;
    using StateLabelHandler::OnAdd, StateLabelHandler::OnUpdate, StateLabelHandler::OnRemove;

    std::vector<Word> m_words;
    int m_changes = 0;

private:
    // The shared handle is the key, not its text, so a word can be edited in place and still be
    // matched to its label.
    Word Key(const Word& word) const override { return word; }
    void AddUpdateListeners() override {}
    bool AddFilter(const Word& word) const override { return !word->empty(); }
    bool UpdateFilter(const Word&) const override { return true; }
    // An update that leaves a word empty takes its label away, the counterpart of the AddFilter
    // that keeps empty words out.
    bool RemoveOnUpdateFilter(const Word& word) const override { return word->empty(); }
    std::vector<Word> GetStates() const override { return m_words; }
    bool StateContainsKey(const Word& word) const override { return std::ranges::count(m_words, word) > 0; }
    void PrepareLabel(Text& label, const Word& word) override { label.SetText(*word); }
    void OnLabelsChanged() override { ++m_changes; }
};

TEST_F(LabelsTest, AKeyedListFollowsItsStatesAndStartsOverAtAJoin) {
    WordList& list = m_root->Add<WordList>();
    m_root->SetActive(true);
    list.m_labelParent = m_root;
    list.m_labelPrefab = Template<Text>("Word", [](Object& root) { root.Add<Text>(); });
    const auto outcome = [&] {
        Step();
        // Taking the count sets it back to zero, so each outcome tells the changes since the last
        // one.
        return fmt::format("{} ({})", Shown(*m_root), std::exchange(list.m_changes, 0));
    };
    const auto a = MakeShared<std::string>("a"), b = MakeShared<std::string>("b"), c = MakeShared<std::string>("c");

    list.m_words = {a, b};
    list.OnAdd(a);
    list.OnAdd(a);
    // b is among the states but has no label yet, and an update alone must not create one. Adding
    // a twice likewise leaves one label.
    list.OnUpdate(b);
    EXPECT_EQ(outcome(), "a (2)");

    m_root->SetActive(false);
    list.m_words = {b, c};
    // Switching on again rebuilds from GetStates: a is gone, b and c appear, and the whole rebuild
    // reports one change.
    m_root->SetActive(true);
    EXPECT_EQ(outcome(), "b c (1)");

    b->clear();
    *c = "C";
    list.OnUpdate(b);
    // b lost its label in the update above, so this removal finds nothing and reports no change. c
    // was edited without an update and keeps its old text until the join prepares it anew.
    list.OnRemove(b);
    EXPECT_EQ(outcome(), "c (1)");
    Join({});
    EXPECT_EQ(outcome(), "C (1)");

    // Starting over with no states still reports one change, so a listener learns that the list is
    // now empty.
    list.m_words.clear();
    Join({});
    EXPECT_EQ(outcome(), " (1)");
}

} // namespace
