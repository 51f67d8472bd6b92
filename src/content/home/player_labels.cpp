/*
 * Builds the small labels that describe a player: trophies, experience, name with guild, and
 * online status. Each function lays out the widgets, adds the matching game component and stores
 * in it the parts that it updates. Sizes are derived from one size or height argument where a
 * label is used at several scales.
 */
#include "content/home/player_labels.h"

#include "content/common/labels.h"
#include "content/common/players.h"

namespace Kit {

TrophyLabel& Trophies(Node parent, std::string name, float size) {
    Object& row = Row(parent, std::move(name), {.spacing = 8, .align = Align::Center});
    auto& label = row.Add<TrophyLabel>();
    // The icon is a little larger than the digits, rounded to a whole number: a size of 38 gives
    // 45.6, and so 46.
    Icon(row, "Icon", "ui/trophy", std::round(size * 1.2f));
    label.m_textTrophies = Value(row, "Rating", {.size = size, .color = Palette::Gold, .outline = true});
    label.m_textDelta = Value(row, "Change", {.size = size, .outline = true});
    // A change in trophies is the exception, so a plain rating shows without it. The three colours
    // below are for its sign.
    Hide(*label.m_textDelta);
    label.m_positiveColor = Palette::Green;
    label.m_negativeColor = Palette::Red;
    label.m_neutralColor = Palette::White;
    return label;
}

// Each measure is a share of the height, so the label scales as a whole. The level's disc is as
// wide as the label is high and lies over the start of the bar.
XPLabel& Experience(Node parent, std::string name, float height) {
    Object& root = Size(Group(parent, std::move(name)), -1, height);
    auto& label = root.Add<XPLabel>();
    label.m_button = Pressable(root);

    const float barHeight = height * 0.7f;
    label.m_slider = Bar(root, "Bar", Palette::Cyan, barHeight);
    // At a height of 100 the bar is 70 high, with 15 free above and below it. It starts at 70, so
    // its first 30 lie under the disc and no gap shows between them.
    Stretch(*label.m_slider, {height * 0.7f, (height - barHeight) / 2, 0, (height - barHeight) / 2});
    label.m_textXP = Value(*label.m_slider, "Amount", {.size = std::round(height * 0.38f), .outline = true});
    // Skips the part of the bar that the disc covers: at a height of 100, 70 + 30 puts the text's
    // left edge at 100, just where the disc ends.
    Stretch(*label.m_textXP, {height * 0.3f, 0, 8, 0});

    // A corner radius of half the height turns the square picture into a circle.
    Object& disc = Place(Picture(root, "Disc", Shapes::Outlined(Palette::Blue, height / 2)), At::Left, Vec2(height));
    label.m_textLevel = Value(disc, "Level", {.size = std::round(height * 0.55f), .outline = true});
    label.m_notification = Badge(disc, {"account/unclaimed_level_rewards"});
    // It grows with its count, away from the level.
    PlaceFitted(*label.m_notification, At::TopLeft, {height * 0.75f, 18});
    return label;
}

Object& OwnName(Node parent, std::string name) {
    Object& stack = Stack(parent, std::move(name));
    stack.Add<PlayerNameLabel>().m_text = PlayerText(stack, "Player", {.size = 48, .color = Palette::Ink});
    stack.Add<PlayerGuildNameLabel>().m_text = PlayerText(stack, "Guild", {.size = 32, .color = Palette::Violet});
    return stack;
}

// Builds one row for each state, all hidden, so nothing shows until the component picks one. The
// rows share a layout, and a hidden one takes no room.
OnlineStatusLabel& OnlineStatus(Node parent, std::string name) {
    Object& root = Row(parent, std::move(name), {.align = Align::Center});
    const auto state = [&](std::string stateName, std::string text, Color color) -> Object& {
        Object& row = Row(root, std::move(stateName), {.spacing = 10, .align = Align::Center});
        // A radius of 14 on a square of 28 makes the dot round.
        Size(Picture(row, "Dot", Shapes::Outlined(color, 14)), 28, 28);
        Label(row, "Text", std::move(text), {.size = 30, .color = color, .outline = true});
        return Hide(row);
    };
    auto& label = root.Add<OnlineStatusLabel>();
    label.m_online = state("Online", "MI_ONLINE", Palette::Green);
    label.m_playing = state("Playing", "MI_PLAYING", Palette::Gold);
    label.m_offline = state("Offline", "MI_OFFLINE", Palette::Muted);
    return label;
}

} // namespace Kit
