/*
 * Shows labels that depend on time, stats, notification badges, player facts and online status.
 * Each section makes its widgets through the kit and then hands them sample values. The badges
 * differ in that their counts live in the shared NotificationBadges tree, under paths beginning
 * with "gallery", and the buttons clear them there.
 */
#include "content/common/widgets.h"
#include "content/home/player_labels.h"
#include "drive/gallery/gallery.h"
#include "game/data/rows/card_rows.h"
#include "game/ui/common/country_flag.h"
#include "zarn/net/connection.h"
#include "zarn/ui/fact_texts.h"

namespace Drive {
namespace {

using Zarn::UIUtils::TimeFormat;

constexpr LineOptions Spread{.spacing = Metrics::Spacing, .expand = true};

void AddClocks(Object& page) {
    // Read once, so that all the clocks on the page are measured from the same instant.
    const DateTime now = Zarn::Connection::UtcNow();
    Object& panel = Kit::Panel(page, "Clocks", Palette::Surface);

    Object& running = Kit::Row(panel, "Running", Spread);
    // 134.9 minutes is 2 hours, 14 minutes and 54 seconds.
    Kit::CountdownPill(running, "Long").Prepare(now + TimeSpan::FromMinutes(134.9), TimeFormat::DoubleStamp);
    Zarn::CountdownTimer& timer = Kit::Countdown(running, "Short");
    timer.Prepare("Ends in {0}", now + TimeSpan::FromSeconds(90), TimeFormat::Digital);
    Kit::Countup(running, "Elapsed");
    // A span of 2 minutes that ends in 90 seconds starts with three quarters left, so the bar does
    // not open full.
    Kit::CountdownBar(panel, "Bar")
        .Prepare(TimeSpan::FromMinutes(2), now + TimeSpan::FromSeconds(90), Zarn::CountdownSlider::Type::Down);

    Object& fixed = Kit::Row(panel, "Fixed", Spread);
    Kit::Date(fixed, "Date").Prepare(now);
    // Taken as seconds, 104'400 is 29 hours, or 1 day and 5 hours. The same figure goes to both
    // widgets, so their formats can be compared.
    Kit::ShortDuration(fixed, "Rounded").Prepare(104'400);
    Kit::Duration(fixed, "Duration").Prepare(104'400);
    Kit::TimeStamp(fixed, "Stamp").PrepareDateTime(now - TimeStampLabel::OneDay);
}

void AddStats(Object& page) {
    Object& panel = Kit::Panel(page, "Stats", Palette::Paper, {.spacing = 12, .padding = 48});
    // Returns a reference to the label in the panel, which lets the caller wire a button to it
    // afterwards, as is done for health.
    const auto add = [&](const StatAttributeRow& attribute, float from, float to, bool showUpgrade) -> StatLabel& {
        StatLabel& label = StatLabel::Create(panel);
        label.Owner().SetName(attribute.Name);
        label.Prepare(&attribute, from, to, StatLabel::ValueType::From, showUpgrade);
        return label;
    };
    StatLabel& health = add({.Name = "Health", .Format = "{0}", .UseSIPrefix = true, .Icon = Sprite::Load("ui/plus")},
                            950, 1250, false);
    // The value is a fraction: read as a .NET-style format, P0 turns 0.1 into 10 percent and 0.15
    // into 15.
    add({.Name = "Critical chance", .Format = "{0:P0}", .Icon = Sprite::Load("ui/star")}, 0.1f, 0.15f, true);
    // The format has one section for positive numbers, with a plus sign, and one for negative
    // numbers such as these.
    add({.Name = "Delay", .Format = "{0:+0;-#}", .Icon = Sprite::Load("ui/clock")}, -1, -2, true);
    Kit::OnClick(Kit::TextButton(panel, "Upgrade", "Upgrade"), health, &StatLabel::Animate);
}

void AddBadges(Object& page) {
    using enum NotificationBadgeType;
    // The tree is shared beyond this page, which is why the paths have a prefix of their own.
    NotificationBadges& tree = *NotificationBadges::Instance;
    tree.Set("gallery/card", NotificationBadges::Badges({{New, 1}, {Upgrade, 3}}));
    tree.Set("gallery/quests", {Claim, 1200});

    Object& row = Kit::Row(page, "Badges", {.spacing = 32, .padding = {0, 24}, .expand = true});
    // The first pair names its type so that the bare braces after it can be converted to the same
    // one. No count is set on "gallery" itself; what the "All" badge shows comes from how the tree
    // treats the two paths beneath it.
    for (const auto& [name, path] :
         {std::pair{"Card", "gallery/card"}, {"Quests", "gallery/quests"}, {"All", "gallery"}}) {
        Button& button = Kit::TextButton(row, name, name, Palette::Blue);
        Kit::Badge(button, {path});
        // The path is copied into the lambda because the loop's variables are gone by the time of
        // a tap.
        Kit::OnClick(button, tree, [&tree, path = path] { tree.Clear(path); });
    }
}

void AddFacts(Object& page) {
    Object& row = Kit::Well(page, "Facts", Palette::Surface, {.spacing = 32, .padding = 24, .align = Align::Center});
    auto& flag = row.Add<CountryFlag>();
    // The icon is assigned before Prepare is called, so the flag has somewhere to go.
    flag.m_flagIcon = Kit::Icon(row, "Flag", "", 80);
    flag.Prepare("FI");
    row.Add<Zarn::PlayerIDText>().m_textPlayerID = Kit::Label(row, "Player", "Player {0}");
    row.Add<Zarn::ApplicationVersionText>().m_textVersion = Kit::Value(row, "Version", {.color = Palette::Muted});
}

void AddStatuses(Object& page) {
    using enum Protocol::Guilds::Member::OnlineStatusType;
    Object& row = Kit::Row(page, "Statuses", Spread);
    for (const auto& [name, status] : {std::pair{"Online", Online}, {"Playing", Playing}, {"Offline", Offline}}) {
        Kit::OnlineStatus(row, name).Prepare(status);
    }
}

} // namespace

void BuildLabelsPage(Object& page) {
    AddClocks(page);
    AddStats(page);
    AddBadges(page);
    AddFacts(page);
    AddStatuses(page);
}

} // namespace Drive
