#pragma once

#include "content/kit/kit.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/labels/stat_label.h"
#include "game/ui/common/labels/time_labels.h"
#include "zarn/ui/time/countdowns.h"

// One line of a column, for paper.
extern const Template<StatLabel> StatLabelTemplate;

namespace Kit {

// A bare text. For a field that is shown or hidden with its frame, use the pill, whose object is the timer's.
Zarn::CountdownTimer& Countdown(Node parent, std::string name,
                                const TextOptions& options = {.color = Palette::Gold, .outline = true});
// A dark capsule with a clock and the time.
Zarn::CountdownTimer& CountdownPill(Node parent, std::string name, float height = 64);
Zarn::CountdownSlider& CountdownBar(Node parent, std::string name, Color color = Palette::Cyan, float height = 56);
Zarn::CountupTimer& Countup(Node parent, std::string name, const TextOptions& options = {.outline = true});

// A length of time in one unit, and in two.
TimeLabel& ShortDuration(Node parent, std::string name, const TextOptions& options = {.outline = true});
DurationLabel& Duration(Node parent, std::string name, const TextOptions& options = {.outline = true});
// A weekday above its date, for a dark ground.
DateLabel& Date(Node parent, std::string name);
TimeStampLabel& TimeStamp(Node parent, std::string name,
                          const TextOptions& options = {.size = Metrics::SmallText, .color = Palette::Muted});

// A child named "Badge" whose markers sit on the parent's top right corner, outside its layout.
NotificationBadge& Badge(Node parent, std::vector<std::string> paths = {}, Vec2 offset = {12, 22});

} // namespace Kit
