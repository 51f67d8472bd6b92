/*
 * Builds the profile dialog: a centred panel with a loading spinner, a scrolling list of details
 * and a footer for guild invitations. The builder makes the view first and passes it to helpers
 * that append their rows to the list and store the controls in its members. No player data is read
 * here; the labels and card rows are made as places for the view to fill. The order of the helper
 * calls is the order in which their rows are added.
 */
#include "content/account/account_views.h"

#include "content/common/players.h"
#include "content/guild/guild_templates.h"
#include "content/home/player_labels.h"
#include "content/items/items.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/profile_view.h"

namespace {

constexpr float CardWidth = 160;

// Not shown by this builder itself: it is handed to the view as the card for an empty place.
const Template<> EmptySlotTemplate("Empty Slot", [](Object& root) {
    Kit::Picture(Kit::MakeTile(root), "Slot", Shapes::Outlined(Palette::Shade, Metrics::Radius, Palette::Muted));
});

// Appends to `list` in order: the row with flag and name, the guild label, the tag, then the row
// with level and trophies.
void AddIdentity(Object& list, ProfileView& view) {
    Object& who = Kit::Row(list, "Player", {.spacing = 20, .align = Align::Center});
    view.m_flag = Kit::Flag(who, "Flag");
    view.m_textUsername = Kit::PlayerText(who, "Name", {.size = Metrics::TitleText, .outline = true});
    // The guild label comes from a template of its own, instantiated straight into the list.
    view.m_guildLabel = GuildLabelTemplate.Instantiate(list);
    view.m_playerTag = Kit::PlayerTag(list, "Tag");

    Object& standing = Kit::Row(list, "Standing", {.spacing = Metrics::Spacing, .align = Align::Center});
    Object& level = Kit::Pill(standing, "Level", 80);
    Kit::Icon(level, "Icon", "icons/xp", 56);
    view.m_textXPLevel = Kit::Value(level, "Number");
    view.m_trophyLabel = Kit::Trophies(Kit::Pill(standing, "Rating", 80), "Trophies");
}

// The battles, the wins and the losses.
std::array<Ref<Zarn::TextLocalizer>, 3> AddRecord(Object& list, std::string name) {
    Object& well = Kit::Well(list, std::move(name), Palette::Shade, {.padding = 14, .expand = true});
    constexpr Kit::TextOptions Small{.size = Metrics::SmallText, .color = Palette::Ink};
    // The callers unpack these by position, so the order of battles, wins and losses must match
    // the order in their std::tie.
    return {Kit::Label(well, "Battles", "MI_PROFILE_X_BATTLES", Small),
            Kit::Label(well, "Wins", "MI_PROFILE_X_WINS", Small),
            Kit::Label(well, "Losses", "MI_PROFILE_X_LOSSES", Small)};
}

void AddDecks(Object& list, ProfileView& view) {
    Kit::Heading(list, "Attack Heading", "MI_PROFILE_ATTACK");
    view.m_attackDeckParent = Kit::TileRow(list, "Attack Deck", CardWidth);
    // AddRecord returns an array, while std::tie assigns from a tuple; tuple_cat with a single
    // argument does the conversion. The first element goes to the count, the second to the wins
    // and the third to the losses.
    std::tie(view.m_textAttackCount, view.m_textAttackWins, view.m_textAttackLosses) =
        std::tuple_cat(AddRecord(list, "Attack Record"));

    Kit::Heading(list, "Defence Heading", "MI_PROFILE_DEFENCE");
    view.m_defenseDeckParent = Kit::TileRow(list, "Defence Deck", CardWidth);
    std::tie(view.m_textDefendCount, view.m_textDefendWins, view.m_textDefendLosses) =
        std::tuple_cat(AddRecord(list, "Defence Record"));

    Kit::Heading(list, "Hero Heading", "MI_PROFILE_HERO");
    Object& loadout = Kit::Row(list, "Loadout");
    // Hero and gear share one row. The gear is given a flex width of 3, while the hero takes the
    // default.
    view.m_heroDeckParent = Kit::FlexWidth(Kit::TileRow(loadout, "Hero", CardWidth));
    view.m_gearDeckParent = Kit::FlexWidth(Kit::TileRow(loadout, "Gear", CardWidth), 3);
    // The view receives the template rather than an instance, so no empty slot exists until one is
    // instantiated.
    view.m_emptyCard = EmptySlotTemplate;
}

void BuildProfileView(Object& root) {
    auto& view = Kit::Dialog<ProfileView>(root);
    Object& panel = Kit::Place(Kit::Panel(root, "Panel", Palette::Paper, {.spacing = 16, .padding = 36}),
                               Kit::At::Center, {980, 1560});
    // A child of the panel, not of the list, so the spinner and the details can be shown or hidden
    // independently.
    view.m_contentLoading = Kit::Place(Kit::Spinner(panel, "Loading"), Kit::At::Center, Vec2(140));

    view.m_scrollRect = Kit::List(panel, "Details", {.spacing = 18});
    // The list's whole object counts as the default content, so hiding it hides every row that the
    // helpers add below.
    view.m_contentDefault = view.m_scrollRect->Owner();
    // Rows belong in the scroll area's content object, not in the object that carries the scroll
    // component.
    AddIdentity(view.m_scrollRect->Content().Owner(), view);
    AddDecks(view.m_scrollRect->Content().Owner(), view);

    // Both buttons are built, and neither is hidden here; which one shows is left to the view. It
    // keeps the object of each and the footer around them, so it can switch one button or the
    // whole footer.
    Object& footer = Kit::Stack(panel, "Footer");
    view.m_footer = footer;
    view.m_buttonInviteToGuild =
        Kit::OnClick(Kit::TextButton(footer, "Invite", "MI_INVITE_TO_GUILD"), view, &ProfileView::InviteToGuild)
            .Owner();
    view.m_contentInvited = Kit::OnClick(Kit::TextButton(footer, "Invited", "MI_CANCEL_INVITE", Palette::Orange), view,
                                         &ProfileView::CancelInvite)
                                .Owner();
    Kit::CloseButton(panel);
}

} // namespace

const Template<> ProfileViewTemplate("Profile View", BuildProfileView);
