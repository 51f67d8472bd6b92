/*
 * Turns a card's data rows into stat labels. GetStats flattens the rows of one level into pairs of
 * stat and value, JoinLevels matches the lists of two levels, and CreateLabels makes a label for
 * each resulting line and passes it to Prepare. Prepare stores the format and both values, which
 * Format and Animate read later, so it has to run before them.
 */
#include "game/ui/common/labels/stat_label.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/ui/image.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/item_rows.h"
#include "zarn/core/utils/extensions.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/data/text_localizer.h"

namespace {

// In seconds, and the same for a small and a large difference.
constexpr float CountUpDuration = 0.5f;

// The bounds lie a little below the round numbers because formatting rounds up. 999.5 already
// takes the K and gives "1.0K" instead of a four-digit "1000", and 99500 drops the decimal and
// gives "100K" instead of "99.5K".
struct Magnitude {
    float From;
    float WholeFrom;
    float Unit;
    const char* Suffix;
};

// Ordered from the largest down, since the search stops at the first entry that the number
// reaches.
constexpr Magnitude Magnitudes[] = {
    {9.95e11f, 9.95e13f, 1e12f, "T"},
    {9.95e8f, 9.95e10f, 1e9f, "B"},
    {9.95e5f, 9.95e7f, 1e6f, "M"},
    {999.5f, 99500.0f, 1e3f, "K"},
};

// One stat at two levels, at either of which it may be missing.
struct Line {
    Ptr<const StatRow> Stat;
    std::optional<float> From;
    std::optional<float> To;

    // Equal only if the stat and both values match, which is how JoinLevels recognises a repeated
    // line.
    bool operator==(const Line&) const = default;
};

// Percentages are written without a group separator and with the sign directly after the digits,
// as in "1250%". Built on the first call and shared afterwards.
const Culture& StatCulture() {
    static const Culture culture = [] {
        Culture tightPercent;
        tightPercent.PercentGroupSeparator = "";
        tightPercent.PercentSuffix = "%";
        return tightPercent;
    }();
    return culture;
}

// Takes each row whose level matches exactly. A level without rows adds nothing, so its stats
// later count as missing at that level.
template <class Row>
void GatherLevel(StatLabel::Entries& stats, const Zarn::RowRefs<Row>& rows, int level) {
    for (Ptr<const Row> row : rows) {
        if (row->Level == level) {
            StatLabel::GatherStats(stats, *row);
        }
    }
}

// Pairs every entry of one level with every entry of the other that has the same stat, and drops
// exact repeats. A stat with 1 and 2 before, and 3 twice after, gives two lines: 1 to 3 and 2 to
// 3.
std::vector<Line> JoinLevels(const StatLabel::Entries& from, const StatLabel::Entries& to) {
    std::vector<Line> lines;
    const auto add = [&](const Line& line) {
        if (std::ranges::find(lines, line) == lines.end()) {
            lines.push_back(line);
        }
    };
    // Looks at the stat alone, whatever its value, so a stat already paired above is not added a
    // second time as lost or gained.
    const auto lacks = [](const StatLabel::Entries& entries, Ptr<const StatRow> stat) {
        return std::ranges::find(entries, stat, &StatLabel::Entry::Stat) == entries.end();
    };

    for (const StatLabel::Entry& before : from) {
        for (const StatLabel::Entry& after : to) {
            if (before.Stat == after.Stat) {
                add({before.Stat, before.Value, after.Value});
            }
        }
    }
    for (const StatLabel::Entry& before : from) {
        if (lacks(to, before.Stat)) {
            add({before.Stat, before.Value, std::nullopt});
        }
    }
    for (const StatLabel::Entry& after : to) {
        if (lacks(from, after.Stat)) {
            add({after.Stat, std::nullopt, after.Value});
        }
    }
    // A stable sort keeps the order of insertion among equal Order values: paired stats first,
    // then those that only the first level has, then those that only the second has.
    std::ranges::stable_sort(lines, {}, [](const Line& line) { return line.Stat->Attribute->Order; });
    return lines;
}

} // namespace

std::string StatLabel::FormatNumberSuffix(float number) {
    const auto reaches = [number](float size) { return number >= size || number < -size; };
    for (const Magnitude& magnitude : Magnitudes) {
        if (reaches(magnitude.From)) {
            // 1340 gives "1.3K" and 250000 gives "250K".
            const char* format = reaches(magnitude.WholeFrom) ? "{0:N0}" : "{0:F1}";
            return Formatting::Format(Culture::Invariant(), format, number / magnitude.Unit) + magnitude.Suffix;
        }
    }
    if (std::abs(number) > 1) {
        return Formatting::Format(Culture::Invariant(), "{0:N0}", number);
    }
    // What is left lies between -1 and 1, both included: 0.2 gives "1" and -0.2 gives "-1", so
    // that a small effect does not look like none.
    return number < 0 ? "-1" : number > 0 ? "1" : "0";
}

StatLabel& StatLabel::Create(Object& parent) {
    return Zarn::LoadableAssets::Get<StatLabel>("UI/Stat Label").Instantiate(parent);
}

std::vector<Ref<StatLabel>> StatLabel::CreateLabels(Ptr<const ItemRow> data, int level, Object& parent,
                                                    bool showUpgrade) {
    // Zero deltas are included, so stats that the next level leaves alone are still listed.
    return CreateLabels(data, level, level + 1, parent, ValueType::From, showUpgrade, true);
}

std::vector<Ref<StatLabel>> StatLabel::CreateLabels(Ptr<const ItemRow> data, int fromLevel, int toLevel, Object& parent,
                                                    ValueType valueType, bool showUpgrade, bool includeZeroDeltas) {
    // Comes before the null check, so passing no card clears the list.
    Zarn::Extensions::DestroyAllChildrenWith<StatLabel>(parent);
    if (!data) {
        return {};
    }

    // With 10 levels, a card at level 10 asks for 11 and is compared with level 10 again. The
    // outer bound keeps the level at 1 when the card has no levels at all.
    toLevel = std::max(1, std::min(toLevel, static_cast<int>(data->Levels.size())));
    std::vector<Ref<StatLabel>> labels;
    for (const Line& line : JoinLevels(GetStats(data, fromLevel), GetStats(data, toLevel))) {
        // An absent value differs from any present one, so a gained or lost stat passes even when
        // zero deltas are left out.
        if (includeZeroDeltas || line.From != line.To) {
            labels.emplace_back(Create(parent))->Prepare(line.Stat, line.From, line.To, valueType, showUpgrade);
        }
    }
    return labels;
}

// A card of none of these kinds yields an empty list, and hence no labels.
StatLabel::Entries StatLabel::GetStats(Ptr<const ItemRow> data, int level) {
    Entries stats;
    if (const auto block = data.As<LevelBlockItemRow>()) {
        GatherLevel(stats, block->LevelBlock->Stats, level);
    } else if (const auto projectile = data.As<ProjectileItemRow>()) {
        // The hit limit belongs to the projectile and not to a level, so it comes out the same on
        // both sides of a comparison.
        GatherStats(stats, *projectile->Projectile);
        GatherLevel(stats, projectile->Projectile->Stats, level);
    } else if (const auto gear = data.As<GearItemRow>()) {
        GatherLevel(stats, gear->Gear->Stats, level);
    } else if (const auto hero = data.As<HeroItemRow>()) {
        GatherLevel(stats, hero->Hero->Stats, level);
    }
    return stats;
}

void StatLabel::GatherStats(Entries& stats, const LevelBlockStatRow& row) {
    stats.push_back({StatRow::MonsterCount, static_cast<float>(row.Count)});
    if (row.HP) {
        stats.push_back({StatRow::HP, *row.HP});
    }
    // The four triggers go into one list, and an entry does not tell which of them it came from.
    for (const auto* effects : {&row.OnReachHero, &row.OnProjectileHit, &row.OnEndTurn, &row.OnDeath}) {
        GatherStats(stats, *effects);
    }
}

void StatLabel::GatherStats(Entries& stats, const ProjectileRow& row) {
    if (row.MaxHits) {
        stats.push_back({StatRow::MaxHits, static_cast<float>(*row.MaxHits)});
    }
}

void StatLabel::GatherStats(Entries& stats, const ProjectileStatRow& row) {
    stats.push_back({StatRow::BulletCount, static_cast<float>(row.Count)});
    GatherStats(stats, row.OnHit);
}

void StatLabel::GatherStats(Entries& stats, const GearStatRow& row) {
    stats.push_back({row.Stat, row.Value});
}

void StatLabel::GatherStats(Entries& stats, const HeroStatRow& row) {
    stats.push_back({row.Stat, row.Value});
}

void StatLabel::GatherStats(Entries& stats, const Zarn::ArrayCell<EffectValue>& effects) {
    for (const auto& [effect, value] : effects) {
        if (effect->Stat) {
            stats.push_back({effect->Stat, GetEffectValue(*effect, value)});
        }
    }
}

// Feeds a stat calculation instead of a list for display: the raw value is added under its
// attribute, without the spawn count that GetEffectValue would put in its place.
void StatLabel::GatherStats(Zarn::Stats<Ptr<const StatAttributeRow>>& stats,
                            const Zarn::ArrayCell<EffectValue>& effects) {
    for (const auto& [effect, value] : effects) {
        if (const Ptr<const StatRow> stat = effect->Stat) {
            stats.Add(stat->Attribute, stat->Operation, value, stat->Priority);
        }
    }
}

float StatLabel::GetEffectValue(const EffectRow& effect, float value) {
    if (effect.Type != EffectRow::EffectType::SpawnMonster) {
        return value;
    }
    // The passed value is ignored for a spawn. An explicit count wins, otherwise the number of
    // listed monsters is used.
    return static_cast<float>(effect.Count.value_or(static_cast<int>(effect.Monster.size())));
}

// Takes format and prefix setting from the stat, where the next overload takes them from the
// attribute. Both end in the third.
void StatLabel::Prepare(Ptr<const StatRow> stat, std::optional<float> fromValue, std::optional<float> toValue,
                        ValueType valueType, bool showUpgrade) {
    Prepare(stat->Attribute, stat->Format, stat->UseSIPrefix, fromValue, toValue, valueType, showUpgrade);
}

void StatLabel::Prepare(Ptr<const StatAttributeRow> attribute, std::optional<float> fromValue,
                        std::optional<float> toValue, ValueType valueType, bool showUpgrade) {
    Prepare(attribute, attribute->Format, attribute->UseSIPrefix, fromValue, toValue, valueType, showUpgrade);
}

void StatLabel::Prepare(Ptr<const StatAttributeRow> attribute, std::string format, bool useSIPrefix,
                        std::optional<float> fromValue, std::optional<float> toValue, ValueType valueType,
                        bool showUpgrade) {
    m_format = std::move(format);
    m_useSIPrefix = useSIPrefix;
    // A stat that only the second level has moves into the first place: nothing and 5 become 5 and
    // nothing, so it shows 5 without arrow or counting. With both absent, value() throws.
    m_fromValue = fromValue ? *fromValue : toValue.value();
    m_toValue = fromValue ? toValue : std::nullopt;

    m_icon->SetSprite(attribute->Icon);
    m_icon->SetEnabled(static_cast<bool>(attribute->Icon));
    m_textName->SetTextID(attribute->Name);

    const bool upgrades = showUpgrade && m_toValue && *m_toValue != m_fromValue;
    m_statArrow->SetActive(upgrades);
    m_textUpgraded->Owner().SetActive(upgrades);
    if (upgrades) {
        m_textUpgraded->SetText(FormatChange(*m_toValue));
    }
    // Without a second value, To falls back to the first.
    m_textStat->SetText(Format(valueType == ValueType::To ? m_toValue.value_or(m_fromValue) : m_fromValue));
}

std::string StatLabel::Format(float value) const {
    return Formatting::Format(StatCulture(), m_format,
                              m_useSIPrefix ? FormatArg(FormatNumberSuffix(value)) : FormatArg(value));
}

std::string StatLabel::FormatChange(float value) const {
    return value == 0 ? "" : Zarn::Extensions::ToColor(Format(value), value > 0 ? m_positiveColor : m_negativeColor);
}

// Ends on the second value even if Prepare was told to show the first.
void StatLabel::Animate() {
    m_animator->Play(m_clipAppear);
    if (m_toValue) {
        StartRoutine(CountUp(m_fromValue, *m_toValue));
    }
}

// The timer is the fraction of the duration that has passed. At 0.125 seconds a frame it writes
// the values at 0.25, 0.5 and 0.75, then leaves the loop, and the last line writes the exact
// target, which interpolation might miss.
Routine StatLabel::CountUp(float from, float to) {
    for (float timer = 0; (timer += Time::Delta() / CountUpDuration) < 1;) {
        m_textStat->SetText(Format(Math::Lerp(from, to, timer)));
        co_await NextFrame();
    }
    m_textStat->SetText(Format(to));
}
