#pragma once

#include "base/color.h"
#include "engine/animation/animation_clip.h"
#include "game/data/rows/tuples.h"
#include "zarn/core/stats.h"

class Animation;
class Image;
class Text;

namespace Zarn {
class TextLocalizer;
}

// One stat of a card: icon, name, value and, before an upgrade, the value that it will have.
class StatLabel : public Component {
public:
    // Which of two levels gives the value shown.
    enum class ValueType { From, To };

    struct Entry {
        Ptr<const StatRow> Stat;
        float Value = 0;
    };
    using Entries = std::vector<Entry>;

    Ref<Image> m_icon;
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Text> m_textStat;
    Ref<Object> m_statArrow;
    Ref<Text> m_textUpgraded;
    Color m_positiveColor;
    Color m_negativeColor;
    Ref<Animation> m_animator;
    AnimationClip m_clipAppear;

    // The game's short numbers: "999", "1.3K", "100K", "1.0M". A fraction is never shown as "0".
    static std::string FormatNumberSuffix(float number);

    static StatLabel& Create(Object& parent);
    // Replaces the stat labels under `parent` with those of a card. The short form compares with the next level.
    static std::vector<Ref<StatLabel>> CreateLabels(Ptr<const ItemRow> data, int level, Object& parent,
                                                    bool showUpgrade);
    static std::vector<Ref<StatLabel>> CreateLabels(Ptr<const ItemRow> data, int fromLevel, int toLevel, Object& parent,
                                                    ValueType valueType, bool showUpgrade, bool includeZeroDeltas);

    static Entries GetStats(Ptr<const ItemRow> data, int level);
    static void GatherStats(Entries& stats, const LevelBlockStatRow& row);
    static void GatherStats(Entries& stats, const ProjectileRow& row);
    static void GatherStats(Entries& stats, const ProjectileStatRow& row);
    static void GatherStats(Entries& stats, const GearStatRow& row);
    static void GatherStats(Entries& stats, const HeroStatRow& row);
    static void GatherStats(Entries& stats, const Zarn::ArrayCell<EffectValue>& effects);
    static void GatherStats(Zarn::Stats<Ptr<const StatAttributeRow>>& stats,
                            const Zarn::ArrayCell<EffectValue>& effects);
    // An effect that spawns blocks is shown by their number.
    static float GetEffectValue(const EffectRow& effect, float value);

    // At least one of the two values must be present.
    void Prepare(Ptr<const StatRow> stat, std::optional<float> fromValue, std::optional<float> toValue,
                 ValueType valueType, bool showUpgrade);
    void Prepare(Ptr<const StatAttributeRow> attribute, std::optional<float> fromValue, std::optional<float> toValue,
                 ValueType valueType, bool showUpgrade);
    void Prepare(Ptr<const StatAttributeRow> attribute, std::string format, bool useSIPrefix,
                 std::optional<float> fromValue, std::optional<float> toValue, ValueType valueType, bool showUpgrade);

    std::string Format(float value) const;
    // Coloured by its sign, and empty for zero.
    std::string FormatChange(float value) const;

    // Plays the appear clip and, given two values, counts from one to the other.
    void Animate();

private:
    Routine CountUp(float from, float to);

    std::string m_format;
    bool m_useSIPrefix = false;
    float m_fromValue = 0;
    std::optional<float> m_toValue;
};
