/*
 * Builds the small labels that other screens reuse: the stat line, timers and dates, and the
 * notification badge. The Kit functions follow one pattern: make the text, pill or bar, add the
 * component that drives it to that object, point the component's field at the widget, and return
 * the component for the caller to set up. The badge gathers several hidden markers, one for a
 * group and one for each leaf type.
 */
#include "content/common/labels.h"

#include "engine/animation/animation.h"

namespace {

constexpr float MarkerSize = 56;

// Only the object named Value swells, to 1.35 at 0.15 seconds, and it is back at 1 by 0.5. The
// name ties the clip to the child made in BuildStatLabel.
const AnimationClip StatAppear = AnimationClip("Appear").Scale("Value", {{0, 1}, {0.15f, 1.35f}, {0.5f, 1}});
const AnimationClip MarkerPop = AnimationClip("Pop").Scale("", {{0, 0.4f}, {0.25f, 1, Ease::OutBack}});

void BuildStatLabel(Object& root) {
    root.Add<RowLayout>(LineOptions{.spacing = 16, .padding = {20, 0, 28, 0}});
    // A width of -1 leaves the width to the layout, and only the height is fixed. The backing
    // ignores raycasts, so taps and drags reach what is behind it.
    Kit::Backed(Kit::Size(root, -1, 88), Shapes::Rounded(24), Palette::Shade).SetRaycastTarget(false);

    auto& label = root.Add<StatLabel>();
    label.m_icon = Kit::Icon(root, "Icon", "", 64);
    label.m_textName = Kit::Label(root, "Name", "", {.size = 40, .color = Palette::Ink, .align = TextAlign::Left});
    // Pushes the value, the arrow and the upgraded value to the right end.
    Kit::FlexWidth(*label.m_textName);
    label.m_textStat = Kit::Value(root, "Value");
    Image& arrow = Kit::Icon(root, "Arrow", "ui/next", 40);
    arrow.SetColor(Palette::Green);
    label.m_statArrow = arrow.Owner();
    label.m_textUpgraded = Kit::Value(root, "Upgraded");
    label.m_positiveColor = Palette::Green;
    label.m_negativeColor = Palette::Red;
    label.m_animator = root.Add<Animation>();
    label.m_clipAppear = StatAppear;
}

// A round marker that widens with its number.
NotificationBadgeContent& Marker(Object& badge, std::string name, Color color, std::string_view icon = {}) {
    Object& marker = Kit::Hide(Kit::Row(badge, std::move(name), {.padding = {12, 0}, .align = Align::Center}));
    // The minimum width equals the height, so a single digit gives a circle of 56 with corners of
    // 28, and a longer number stretches it into a capsule.
    Kit::Size(marker, -1, MarkerSize).Get<LayoutElement>().SetMinWidth(MarkerSize);
    Kit::Backed(marker, Shapes::Outlined(color, MarkerSize / 2)).SetRaycastTarget(false);
    // Unscaled time lets the pop play even while game time is slowed or paused.
    marker.Add<Animation>(MarkerPop).m_unscaledTime = true;
    if (!icon.empty()) {
        Kit::Icon(marker, "Icon", icon, 32);
    }
    auto& content = marker.Add<NotificationBadgeContent>();
    content.m_countLabel = Kit::Value(marker, "Count", {.size = 32, .outline = true});
    return content;
}

} // namespace

const Template<StatLabel> StatLabelTemplate("Stat Label", BuildStatLabel);

namespace Kit {

Zarn::CountdownTimer& Countdown(Node parent, std::string name, const TextOptions& options) {
    Zarn::TextLocalizer& label = Label(parent, std::move(name), "{0}", options);
    // Fills the {0} placeholder at once, so the label has an argument before the timer sets one.
    label.SetArguments("");
    auto& timer = label.Owner().Add<Zarn::CountdownTimer>();
    timer.m_label = label;
    return timer;
}

Zarn::CountdownTimer& CountdownPill(Node parent, std::string name, float height) {
    Object& pill = Pill(parent, std::move(name), height);
    Icon(pill, "Icon", "ui/clock", height * 0.65f);
    auto& timer = pill.Add<Zarn::CountdownTimer>();
    // Icon and text follow the pill's height: at 64 the icon is 41.6 and the text size rounds from
    // 35.84 to 36.
    timer.m_label = Label(pill, "Text", "{0}", {.size = std::round(height * 0.56f), .color = Palette::Gold});
    timer.m_label->SetArguments("");
    return timer;
}

Zarn::CountdownSlider& CountdownBar(Node parent, std::string name, Color color, float height) {
    Slider& bar = Bar(parent, std::move(name), color, height);
    auto& countdown = bar.Owner().Add<Zarn::CountdownSlider>();
    countdown.m_slider = bar;
    return countdown;
}

Zarn::CountupTimer& Countup(Node parent, std::string name, const TextOptions& options) {
    Text& text = Value(parent, std::move(name), options);
    auto& timer = text.Owner().Add<Zarn::CountupTimer>();
    timer.m_label = text;
    return timer;
}

TimeLabel& ShortDuration(Node parent, std::string name, const TextOptions& options) {
    Text& text = Value(parent, std::move(name), options);
    auto& label = text.Owner().Add<TimeLabel>();
    label.m_text = text;
    return label;
}

DurationLabel& Duration(Node parent, std::string name, const TextOptions& options) {
    Text& text = Value(parent, std::move(name), options);
    auto& label = text.Owner().Add<DurationLabel>();
    label.m_label = text;
    return label;
}

DateLabel& Date(Node parent, std::string name) {
    auto& label = Column(parent, std::move(name), {.align = Align::Center}).Add<DateLabel>();
    label.m_textDay = Value(label, "Day");
    label.m_textDate = Value(label, "Date", {.size = Metrics::SmallText, .color = Palette::Muted});
    return label;
}

TimeStampLabel& TimeStamp(Node parent, std::string name, const TextOptions& options) {
    Zarn::TextLocalizer& text = Label(parent, std::move(name), "", options);
    auto& label = text.Owner().Add<TimeStampLabel>();
    label.m_textTimeStamp = text;
    return label;
}

NotificationBadge& Badge(Node parent, std::vector<std::string> paths, Vec2 offset) {
    Object& row = PlaceFitted(Row(parent, "Badge", {.spacing = 4}), At::TopRight, offset);
    auto& badge = row.Add<NotificationBadge>();
    badge.m_paths = std::move(paths);
    badge.m_groupContent = Marker(row, "Group", Palette::Red);

    const auto addLeaf = [&](NotificationBadgeType type, std::string name, Color color, std::string_view icon) {
        // emplace_back returns the element just stored, so the marker's type is set in the same
        // step.
        badge.m_leafContent.emplace_back(Marker(row, std::move(name), color, icon))->m_typeID = type;
    };
    // The markers stand in the row in this order, after the group's; a further type needs a line
    // here to have a marker.
    addLeaf(NotificationBadgeType::New, "New", Palette::Red, "ui/star");
    addLeaf(NotificationBadgeType::Upgrade, "Upgrade", Palette::Green, "ui/up");
    addLeaf(NotificationBadgeType::Claim, "Claim", Palette::Gold, "ui/check");
    return badge;
}

} // namespace Kit
