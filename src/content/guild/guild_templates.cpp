/*
 * Builds the guild section's widget trees: the page with its entrance and hub, and the screens and
 * dialogs for searching, joining, creating, members, invitations, help and card requests. Each
 * builder puts a game component on an object, creates the children through Kit, stores the ones
 * the component has to fill or switch in its fields, and binds presses to its methods. Row and
 * tooltip templates are defined before the builders that hand them on as prefabs. BuildGuildPage
 * fills the page around one GuildScreen, which holds both entrance and hub, while AddGuildViews
 * registers the screens and dialogs with the view manager.
 */
#include "content/guild/guild_templates.h"

#include "content/common/labels.h"
#include "content/common/players.h"
#include "content/common/popups.h"
#include "content/common/selectors.h"
#include "content/guild/gift_templates.h"
#include "content/home/player_labels.h"
#include "content/home/top_bar.h"
#include "content/items/item_particles.h"
#include "content/items/prices.h"
#include "content/kit/kit.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "game/ui/common/audio/sfx_params.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/social/guild/guild_activity.h"
#include "game/ui/social/guild/guild_creation_view.h"
#include "game/ui/social/guild/guild_donations.h"
#include "game/ui/social/guild/guild_help_view.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_requests.h"
#include "game/ui/social/guild/guild_screen.h"
#include "game/ui/social/guild/guild_search_view.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"
#include "zarn/ui/view_manager.h"

namespace {

// Sets the banner and the height of the guild card: 150 + 36 = 186, which is the banner plus the
// card's padding of 18 above and below. If the padding changes, the 36 has to follow, here and in
// GuildLabelTemplate.
constexpr float BannerSize = 150;
constexpr Kit::TextOptions Dark{.size = Metrics::BodyText, .color = Palette::Ink};
constexpr Kit::TextOptions DarkSmall{.size = Metrics::SmallText, .color = Palette::Ink};
// Texts that players wrote are never read as markup.
constexpr Kit::TextOptions Written{.size = Metrics::SmallText, .color = Palette::Ink, .wrap = true, .markup = false};

// Both parts scale with size: at 150 the ground's corners get 37.5 and the icon 150 * 0.66 = 99.
// Ground and icon are kept as separate images, and BuildCreationView hands exactly those two to
// its editor.
GuildBanner& Banner(Kit::Node parent, float size) {
    Object& root = Kit::Size(Kit::Group(parent, "Banner"), size, size);
    auto& banner = root.Add<GuildBanner>();
    banner.m_bg = Kit::Stretch(Kit::Picture(root, "Ground", Shapes::Outlined(Palette::Violet, size / 4))).Get<Image>();
    banner.m_icon = Kit::Place(Kit::Picture(root, "Icon"), Kit::At::Center, Vec2(size * 0.66f)).Get<Image>();
    // The icon's box is square, so a picture of other proportions would be distorted without this.
    banner.m_icon->SetPreserveAspect(true);
    return banner;
}

void BuildInfoTooltip(Object& root) {
    auto& tooltip = root.Add<GuildAdditionalInfoTooltip>();
    // The guild's card sits right under the screen's title, so its details open below it.
    tooltip.m_text =
        Kit::Label(Kit::TooltipPanel(tooltip, 560, Kit::TooltipSide::Below), "Text", "MI_GUILD_JOIN_INFO_X_Y", Written);
}

const Template<GuildAdditionalInfoTooltip> InfoTooltipTemplate("Guild Info Tooltip", BuildInfoTooltip);

// A guild's summary on a light card: banner, name, leader, rating and size.
GuildLabel& AddGuildLabel(Kit::Node parent, bool clickable, Object* owner = nullptr) {
    // All the visible parts hang from this card, which is added as the parent's last child.
    // GuildLabelTemplate relies on that when it fetches the card with Children().back().
    Object& card = Kit::Row(parent, "Guild Label", {.spacing = 20, .padding = 18, .align = Align::Center});
    Kit::Size(card, -1, BannerSize + 36);
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    // Usually the component sits on the card. GuildLabelTemplate passes its root as the owner
    // instead, so that the template's root carries the GuildLabel; the other callers leave owner
    // null.
    auto& label = (owner ? *owner : card).Add<GuildLabel>();
    // Cards from the template react to a press as a whole. The info view, the creation form and
    // the hub pass false, and m_button is then left unassigned. The info mark further down is
    // pressable in either case.
    if (clickable) {
        label.m_button = Kit::OnClick(Kit::Pressable(card), label, &GuildLabel::OnClick);
    }
    label.m_banner = Banner(card, BannerSize);
    Object& texts = Kit::FlexWidth(Kit::Column(card, "Texts", {.spacing = 4, .align = Align::Start}));
    label.m_textName = Kit::PlayerText(
        texts, "Name", {.size = Metrics::LargeText, .color = Palette::Ink, .align = TextAlign::Left, .markup = false});
    label.m_textLeader = Kit::Label(texts, "Leader", "MI_GUILD_LEADER_X",
                                    {.size = Metrics::SmallText, .color = Palette::Violet, .align = TextAlign::Left});
    Object& numbers = Kit::Column(card, "Numbers", {.spacing = 8, .align = Align::Center});
    label.m_trophyLabel = Kit::Trophies(Kit::Pill(numbers, "Rating", 64), "Trophies");
    label.m_textMemberCount = Kit::Value(Kit::Pill(numbers, "Members", 56), "Count", {.size = 32, .outline = true});
    Object& info = Kit::Size(Kit::Group(card, "Info"), 64, 64);
    // 32 is half the side of the 64 by 64 box, which rounds the square into a disc.
    Kit::Backed(info, Shapes::Outlined(Palette::Blue, 32));
    Kit::Place(Kit::Icon(info, "Icon", "ui/info", 40), Kit::At::Center, Vec2(40));
    Kit::OnClick(Kit::Pressable(info), label, &GuildLabel::ShowTooltip);
    // The info mark is both the button and the place the tooltip belongs to, so moving it moves
    // the tooltip as well.
    label.m_tooltipPosition = info;
    label.m_infoTooltipPrefab = InfoTooltipTemplate;
    return label;
}

} // namespace

const Template<GuildLabel> GuildLabelTemplate("Guild Label", [](Object& root) {
    // Root is passed twice, as the parent of the card and as the owner of the component. The card
    // is then stretched over root, and root gets the card's height of 186, since it is root that a
    // list lays out.
    AddGuildLabel(root, true, &root);
    Kit::Stretch(*root.Children().back());
    Kit::Size(root, -1, BannerSize + 36);
});

namespace {

// --- Members.

void BuildMemberTooltip(Object& root) {
    auto& tooltip = root.Add<GuildMemberTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 600);
    tooltip.m_textName = Kit::PlayerText(panel, "Name", {.color = Palette::Ink, .markup = false});
    tooltip.m_textRole = Kit::Label(panel, "Role", "", {.size = Metrics::SmallText, .color = Palette::Violet});
    Object& seen = Kit::Row(panel, "Status", {.spacing = 12, .align = Align::Center});
    // The status label is handed one object for each state. Offline gets an empty group, so this
    // row shows no word for it; the last-seen line below is separate and held by the tooltip
    // itself.
    auto& online = seen.Add<OnlineStatusLabel>();
    online.m_online = Kit::Label(seen, "Online", "MI_ONLINE", {.size = 30, .color = Palette::Green}).Owner();
    online.m_playing = Kit::Label(seen, "Playing", "MI_PLAYING", {.size = 30, .color = Palette::Blue}).Owner();
    online.m_offline = Kit::Group(seen, "Offline");
    tooltip.m_onlineIndicator = online;
    tooltip.m_lastSeenContent = Kit::Group(panel, "Last Seen");
    Kit::Size(*tooltip.m_lastSeenContent, -1, 44);
    tooltip.m_textLastSeen = Kit::Label(*tooltip.m_lastSeenContent, "Text", "MI_LAST_SEEN_X", DarkSmall);
    Kit::Stretch(*tooltip.m_textLastSeen);

    Kit::TextButton(panel, "Profile", "MI_PROFILE", Palette::Violet, 96);
    // The button is fetched back as the panel's last child, so this line has to follow directly on
    // the one that creates it. A child added in between would be picked instead of the profile
    // button.
    Kit::OnClick(panel.Children().back()->Get<Button>(), tooltip, &GuildMemberTooltip::ShowProfile);
    Object& roles = Kit::Row(panel, "Roles", {.spacing = 12});
    // The row is stored as a whole, and Demote and Promote each carry a canvas group besides. The
    // tooltip can thus take away both buttons at once, or change one of them while the other stays
    // as it is.
    tooltip.m_promotionButtons = roles;
    Button& demote = Kit::TextButton(roles, "Demote", "MI_DEMOTE", Palette::Orange, 96);
    Kit::OnClick(demote, tooltip, &GuildMemberTooltip::Demote);
    tooltip.m_buttonDemoteCanvas = demote.Owner().Add<CanvasGroup>();
    Button& promote = Kit::TextButton(roles, "Promote", "MI_PROMOTE", Palette::Green, 96);
    Kit::OnClick(promote, tooltip, &GuildMemberTooltip::Promote);
    tooltip.m_buttonPromoteCanvas = promote.Owner().Add<CanvasGroup>();
    // Kick stands outside the row of role buttons and has its own field, so it can be shown or
    // hidden independently of them.
    tooltip.m_buttonKick =
        Kit::OnClick(Kit::TextButton(panel, "Kick", "MI_KICK", Palette::Red, 96), tooltip, &GuildMemberTooltip::Kick)
            .Owner();
}

} // namespace

// Stands outside the unnamed namespace because the rows of the activity screen use the same
// tooltip as the member rows here.
const Template<GuildMemberTooltip> GuildMemberTooltipTemplate("Guild Member Tooltip", BuildMemberTooltip);

namespace {

void BuildMemberLabel(Object& root) {
    auto& label = root.Add<GuildMemberLabel>();
    Kit::Size(root, -1, 112);
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 16, .padding = {20, 8}, .align = Align::Center}));
    Kit::Backed(row, Shapes::Outlined(Palette::White));
    // The press is taken by the row but answered by the label on root, which also holds the
    // tooltip template given to it at the end.
    Kit::OnClick(Kit::Pressable(row), label, &GuildMemberLabel::OnClick);
    label.m_flag = Kit::Flag(row, "Flag");
    Object& who = Kit::FlexWidth(Kit::Column(row, "Who", {.spacing = 0, .align = Align::Start}));
    label.m_textPlayerName =
        Kit::PlayerText(who, "Name", {.color = Palette::Ink, .align = TextAlign::Left, .markup = false});
    label.m_textRole = Kit::Label(who, "Role", "", {.size = 30, .color = Palette::Violet, .align = TextAlign::Left});
    // Here the three states are the same dot in green, blue and grey, and each row contains all
    // three. Unlike in the tooltip, offline has a visible mark of its own.
    auto& online = row.Add<OnlineStatusLabel>();
    online.m_online = Kit::Icon(row, "Online", "ui/circle", 28).Owner();
    online.m_online->Get<Image>().SetColor(Palette::Green);
    online.m_playing = Kit::Icon(row, "Playing", "ui/circle", 28).Owner();
    online.m_playing->Get<Image>().SetColor(Palette::Blue);
    online.m_offline = Kit::Icon(row, "Offline", "ui/circle", 28).Owner();
    online.m_offline->Get<Image>().SetColor(Palette::Grey);
    label.m_onlineLabel = online;
    label.m_selfIndicator =
        Kit::Label(row, "You", "MI_YOU", {.size = 30, .color = Palette::Gold, .outline = true}).Owner();
    label.m_trophyLabel = Kit::Trophies(Kit::Pill(row, "Rating", 60), "Trophies");
    label.m_tooltipPrefab = GuildMemberTooltipTemplate;
}

const Template<GuildMemberLabel> MemberLabelTemplate("Guild Member Label", BuildMemberLabel);

// Shared by the info view and the members view. The component sits on the column, while the rows
// belong under the list's inner content object: rows put under the column would stand beside the
// list and not scroll with it.
GuildMembersList& AddMembersList(Kit::Node parent) {
    Object& root = Kit::FlexHeight(Kit::Column(parent, "Members", {.spacing = 12}));
    auto& list = root.Add<GuildMembersList>();
    list.m_textMemberCount =
        Kit::Label(root, "Count", "MI_GUILD_MEMBERS_X_Y", {.size = Metrics::SmallText, .color = Palette::Ink});
    list.m_memberParent = Kit::List(root, "List", {.spacing = 10}).Content().Owner();
    list.m_memberLabel = MemberLabelTemplate;
    return list;
}

// An application or an invitation: who, when, and the buttons for it.
template <class Label>
Label& BuildRequestLabel(Object& root) {
    // Works for a label type that has the fields used here and a ShowProfile method, which the
    // compiler checks for each type. The buttons are left to the two callers, who find the card as
    // root's last child.
    auto& label = root.Add<Label>();
    Kit::Size(root, -1, 150);
    Object& card = Kit::Stretch(Kit::Column(root, "Card", {.spacing = 4, .padding = 10}));
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    Object& who = Kit::Row(card, "Who", {.spacing = 8, .align = Align::Center});
    label.m_flag = Kit::Flag(who, "Flag", 36);
    label.m_textName =
        Kit::PlayerText(who, "Name", {.size = 32, .color = Palette::Ink, .align = TextAlign::Left, .markup = false});
    // Only the line with the name opens the profile. The buttons that the callers add go on the
    // card outside this row, so the pressable areas do not lie within each other.
    Kit::OnClick(Kit::Pressable(who), label, &Label::ShowProfile);
    Object& more = Kit::Row(card, "More", {.spacing = 8, .align = Align::Center});
    label.m_trophyLabel = Kit::Trophies(Kit::Pill(more, "Rating", 44), "Trophies", 28);
    label.m_textTimestamp = Kit::Value(more, "Time", {.size = 24, .color = Palette::Grey});
    return label;
}

const Template<GuildApplicationLabel> ApplicationLabelTemplate("Guild Application Label", [](Object& root) {
    auto& label = BuildRequestLabel<GuildApplicationLabel>(root);
    // BuildRequestLabel gives root a single child, the card, so back() is the card and the buttons
    // join its column under the rating and the time.
    Object& buttons = Kit::Row(*root.Children().back(), "Buttons", {.spacing = 8});
    Kit::OnClick(Kit::IconButton(buttons, "Accept", "ui/check", Palette::Green, 56), label,
                 &GuildApplicationLabel::Accept);
    Kit::OnClick(Kit::IconButton(buttons, "Reject", "ui/close", Palette::Red, 56), label,
                 &GuildApplicationLabel::Reject);
});

const Template<GuildInviteLabel> InviteLabelTemplate("Guild Invite Label", [](Object& root) {
    auto& label = BuildRequestLabel<GuildInviteLabel>(root);
    // With a single action there is no need for a row of buttons, so this one goes straight into
    // the card's column.
    Kit::OnClick(Kit::IconButton(*root.Children().back(), "Remove", "ui/close", Palette::Red, 56), label,
                 &GuildInviteLabel::Remove);
});

// --- The screens.

Object& ScreenColumn(Zarn::View& view) {
    // The background belongs to the view itself and the column to the safe area, so the picture
    // can fill the whole screen while the controls keep clear of its cut-outs.
    Kit::Background(view.Owner());
    return Kit::Column(Kit::SafeArea(view.Owner()), "Column",
                       {.spacing = Metrics::Spacing, .padding = {Metrics::Margin, 24}});
}

// Takes the flexible height at once, so on a screen's column the paper fills what header and
// footer leave. The gift templates have a function of the same name that does not; both are in
// unnamed namespaces and so do not clash.
Object& Paper(Kit::Node parent, std::string name) {
    return Kit::FlexHeight(Kit::Panel(parent, std::move(name), Palette::Paper, {.spacing = 16, .padding = 28}));
}

void BuildSearchView(Object& root) {
    auto& view = Kit::FullScreen<GuildSearchView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Kit::Header(column, "MI_GUILD_SEARCH");
    Object& bar = Kit::Row(column, "Search Bar", {.spacing = 12, .align = Align::Center});
    // The view keeps the input field, since Search is bound without arguments and has to read the
    // term from there.
    view.m_searchTerm = Kit::FlexWidth(Kit::TextField(bar, "Filter", "MI_GUILD_SEARCH_HINT")).Get<InputField>();
    Kit::OnClick(Kit::TextButton(bar, "Search", "MI_SEARCH", Palette::Green, 112), view, &GuildSearchView::Search);
    Kit::OnClick(Kit::IconButton(bar, "Settings", "ui/settings", Palette::Violet, 112), view,
                 &GuildSearchView::ShowAdvancedSettings);

    Object& results = Paper(column, "Results");
    // The spinner, the none-found text, the suggestions and the results are four children of one
    // panel. Nothing is hidden here: the view has a field for each and decides which of them are
    // seen.
    view.m_loadingIndicator = Kit::Place(Kit::Spinner(results, "Loading"), Kit::At::Center, Vec2(140));
    view.m_noGuildsFoundContent = Kit::Label(results, "None Found", "MI_NO_GUILDS_FOUND", Dark).Owner();
    // Heading and list lie in one column, so showing or hiding this object moves both together,
    // while the rows go under the list's inner content. The search results below are built in the
    // same way.
    view.m_suggestedContent = Kit::FlexHeight(Kit::Column(results, "Suggested", {.spacing = 12}));
    Kit::Heading(*view.m_suggestedContent, "Heading", "MI_SUGGESTED_GUILDS");
    view.m_suggestedLabelParent = Kit::List(*view.m_suggestedContent, "List", {.spacing = 12}).Content().Owner();
    view.m_searchContent = Kit::FlexHeight(Kit::Column(results, "Search", {.spacing = 12}));
    Kit::Heading(*view.m_searchContent, "Heading", "MI_SEARCH_RESULTS");
    view.m_searchLabelParent = Kit::List(*view.m_searchContent, "List", {.spacing = 12}).Content().Owner();
    // Serves both lists, so suggested and found guilds look alike and react to a press in the same
    // way.
    view.m_guildLabelPrefab = GuildLabelTemplate;
}

void BuildSearchSettingsView(Object& root) {
    auto& view = Kit::Dialog<GuildSearchSettingsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_SEARCH_SETTINGS");
    Kit::Label(panel, "Members", "MI_MINIMUM_MEMBERS", Dark);
    view.m_selectorMinimumMemberCount = Kit::ArrowSelector(panel, "Minimum Members");
    // Builds a line with a text and a switch, and returns the switch alone. It captures panel by
    // reference, which holds because it is called within this function and not stored.
    const auto toggle = [&](std::string name, std::string textID) -> Toggle& {
        Object& row = Kit::Row(panel, std::move(name), {.spacing = 16, .align = Align::Center});
        Kit::FlexWidth(Kit::Label(row, "Text", std::move(textID), {.color = Palette::Ink, .align = TextAlign::Left}));
        return Kit::Switch(row, "Switch");
    };
    view.m_toggleFullGuilds = toggle("Full Guilds", "MI_SHOW_FULL_GUILDS");
    view.m_toggleForMe = toggle("For Me", "MI_SHOW_ONLY_FOR_ME");
    Kit::CloseButton(panel);
}

void BuildInfoView(Object& root) {
    auto& view = Kit::FullScreen<GuildInfoView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    view.m_textTitle = Kit::Header(column, "MI_GUILD_INFO");
    // The spinner hangs from root and not from m_content, so the content can be hidden while the
    // guild loads without taking the spinner along.
    view.m_loading = Kit::Place(Kit::Spinner(root, "Loading"), Kit::At::Center, Vec2(140));
    // The guild's card, its description and its members all go under this one paper. The footer
    // stays outside it and has a field of its own, so the two can be shown separately.
    view.m_content = Paper(column, "Content");
    view.m_guildLabel = AddGuildLabel(*view.m_content, false);
    // The well is held besides the text in it: hiding the text alone would leave an empty box for
    // a guild without a description.
    view.m_descriptionContent = Kit::Well(*view.m_content, "Description", Palette::Shade, {.padding = 18});
    view.m_textDescription = Kit::Label(*view.m_descriptionContent, "Text", "", Written).GetText();
    view.m_membersList = AddMembersList(*view.m_content);
    // A stack, because its three children are meant for the same place: join, apply, or the note
    // that an application was sent. The view has a field for each.
    Object& footer = Kit::Stack(column, "Footer");
    view.m_footerContent = footer;
    view.m_joinButton =
        Kit::OnClick(Kit::TextButton(footer, "Join", "MI_JOIN", Palette::Green), view, &GuildInfoView::TryJoin).Owner();
    // Bound to the same TryJoin as the Join button. The call carries no sign of which button was
    // pressed, so the difference between joining and applying must come from the guild's data and
    // not from here.
    view.m_applyButton =
        Kit::OnClick(Kit::TextButton(footer, "Apply", "MI_GUILD_APPLY", Palette::Blue), view, &GuildInfoView::TryJoin)
            .Owner();
    Object& applied = Kit::Row(footer, "Applied", {.spacing = 16, .align = Align::Center});
    view.m_contentApplied = applied;
    Kit::FlexWidth(Kit::Label(applied, "Text", "MI_APPLICATION_SENT", {.outline = true}));
    Kit::OnClick(Kit::TextButton(applied, "Cancel", "MI_CANCEL_APPLICATION", Palette::Orange), view,
                 &GuildInfoView::CancelApplication);
}

// A page of the members view: the members, the applications or the invitations.
Object& MembersPage(Kit::Node pages, TabNavigator& navigator, std::string name, std::string tabID) {
    // The pages are stretched over one another in the same parent, and TabPage ties each to the
    // navigator under its tab id. The navigator must therefore exist before the first page is
    // made.
    Object& page = Kit::Stretch(Kit::Panel(pages, std::move(name), Palette::Paper, {.spacing = 16, .padding = 28}));
    Kit::TabPage(page, navigator, std::move(tabID));
    return page;
}

void BuildMembersView(Object& root) {
    auto& view = Kit::FullScreen<GuildMembersView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Kit::Header(column, "MI_GUILD_MEMBERS");
    view.m_loadingIndicator = Kit::Place(Kit::Spinner(root, "Loading"), Kit::At::Center, Vec2(140));

    // The bar is shown to the roles that manage the guild; the tabs' pages lie under it.
    Object& bar = Kit::Column(column, "Navigator", {.spacing = 0});
    auto& navigator = bar.Add<TabNavigator>();
    // No page exists yet at this point. With preparation on awake switched off, starting the
    // navigator is left to the view, which holds it in m_navigator.
    navigator.m_prepareOnAwake = false;
    Kit::TabBar(bar, navigator, Kit::TabText::Below);
    view.m_navigator = navigator;
    Object& pages = Kit::FlexHeight(Kit::Group(column, "Pages"));

    // Invitations and applications start hidden, which leaves the members page as the one showing.
    // Each hidden page carries its own list component, its text for an empty list and its row
    // template.
    Object& invitations = Kit::Hide(MembersPage(pages, navigator, "Invitations", "TAB_GUILD_INVITATIONS"));
    auto& invites = invitations.Add<GuildInvitesList>();
    invites.m_noContent = Kit::Label(invitations, "None", "MI_NO_INVITATIONS", Dark).Owner();
    invites.m_inviteParent = Kit::List(invitations, "List", {.spacing = 10}).Content().Owner();
    invites.m_inviteLabel = InviteLabelTemplate;
    view.m_invitesList = invites;

    // Built like the invitations page, but the two list components are separate types with
    // differently named fields, so a change to one page is not carried over to the other.
    Object& requests = Kit::Hide(MembersPage(pages, navigator, "Applications", "TAB_GUILD_APPLICATIONS"));
    auto& applications = requests.Add<GuildApplicationsList>();
    applications.m_noContent = Kit::Label(requests, "None", "MI_NO_APPLICATIONS", Dark).Owner();
    applications.m_applicationParent = Kit::List(requests, "List", {.spacing = 10}).Content().Owner();
    applications.m_applicationLabel = ApplicationLabelTemplate;
    view.m_applicationsList = applications;

    Object& members = MembersPage(pages, navigator, "Content", "TAB_GUILD_MEMBERS");
    // The same page is stored in two roles: as the object to show or hide, and through its Tab
    // component as the tab to start with. The Tab can be read here because MembersPage has already
    // made the page a tab.
    view.m_content = members;
    view.m_initialTab = members.Get<Tab>();
    view.m_membersList = AddMembersList(members);
    Object& footer = Kit::Row(members, "Footer", {.spacing = 12});
    Button& invite = Kit::TextButton(footer, "Invite", "MI_INVITE_PLAYERS", Palette::Green);
    Kit::FlexWidth(Kit::OnClick(invite, view, &GuildMembersView::OpenInviteView));
    // Anyone may look; only elders and the leader send invitations.
    auto& restriction = invite.Owner().Add<RoleRestrictionLabel>();
    // The restriction is given a canvas group on the button's own object. Working through that
    // group, it can dim the button and leave it in the row, where it keeps its share of the
    // footer.
    restriction.m_canvasGroup = invite.Owner().Add<CanvasGroup>();
    restriction.m_role = Protocol::Guilds::Member::RoleType::Elder;
    Button& activity = Kit::TextButton(footer, "Activity", "MI_GUILD_ACTIVITY", Palette::Violet);
    // Both buttons ask for flexible width and so share the footer. The activity screen's template
    // is registered by AddGuildActivityViews and not by AddGuildViews.
    view.m_buttonActivity = Kit::FlexWidth(Kit::OnClick(activity, view, &GuildMembersView::OpenActivityView));
}

// Not to be confused with InvitePlayersView further down: this dialog offers a tag and a link, the
// other has a single Invite button and no input field.
void BuildInvitePlayersView(Object& root) {
    auto& view = Kit::Dialog<GuildInvitePlayersView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_INVITE_PLAYERS");
    Kit::Label(panel, "Tag Label", "MI_INVITE_BY_TAG", Dark);
    // Kept in the view because InviteWithID is bound without arguments and has to read the typed
    // tag from this field.
    view.m_idInputField = Kit::TextField(panel, "Tag", "MI_PLAYER_TAG_HINT");
    Kit::OnClick(Kit::TextButton(panel, "Send", "MI_INVITE", Palette::Green), view,
                 &GuildInvitePlayersView::InviteWithID);
    Kit::Label(panel, "Link Label", "MI_INVITE_BY_LINK", Dark);
    Kit::OnClick(Kit::TextButton(panel, "Share", "MI_SHARE_LINK", Palette::Blue), view,
                 &GuildInvitePlayersView::CopyLink);
    Kit::CloseButton(panel);
}

void BuildOptionsView(Object& root) {
    auto& view = Kit::Dialog<GuildOptionsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_GUILD_OPTIONS");
    Kit::OnClick(Kit::TextButton(panel, "Search", "MI_GUILD_SEARCH", Palette::Blue), view,
                 &GuildOptionsView::OpenSearch);
    // The one button of this dialog that the view holds, so Settings can be shown or hidden on its
    // own. Search and Leave are bound but not stored.
    view.m_buttonSettings = Kit::OnClick(Kit::TextButton(panel, "Settings", "MI_GUILD_SETTINGS", Palette::Violet), view,
                                         &GuildOptionsView::OpenGuildSettings)
                                .Owner();
    Kit::OnClick(Kit::TextButton(panel, "Leave", "MI_LEAVE_GUILD", Palette::Red), view, &GuildOptionsView::LeaveGuild);
    Kit::CloseButton(panel);
}

// The caption reads name before the next statement moves it into the text field. With the two
// swapped, the caption would be made from a string already moved from. Only the input is returned,
// as the caption needs no further handling.
InputField& Field(Kit::Node parent, std::string name, std::string labelID, std::string hintID) {
    Kit::Label(parent, name + " Label", std::move(labelID),
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    return Kit::TextField(parent, std::move(name), std::move(hintID));
}

// One form serves for creating and for editing a guild, which is why it has both a Create and a
// Save button and keeps its title in a field. The order of the steps matters: the preview comes
// before its editor, and the inputs before the editor's second group of fields.
void BuildCreationView(Object& root) {
    auto& view = Kit::FullScreen<GuildCreationView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Object& header = Kit::Stack(column, "Header");
    view.m_textTitle = Kit::Header(header, "MI_CREATE_GUILD").Owner();
    Object& panel = Paper(column, "Form");
    // The fields go into the content of a scrolling list, while header and footer stay outside it
    // and keep their places.
    Object& form = Kit::List(panel, "Fields", {.spacing = 14}).Content().Owner();

    // The preview: the label follows the guild, the editor paints name and banner as they are edited.
    view.m_guildLabel = AddGuildLabel(form, false);
    // The editor is added to the object that carries the GuildLabel and is pointed at that label's
    // own text and images, so both components act on the same widgets. The label must be complete
    // by now, since its fields are read in the lines below.
    auto& editor = view.m_guildLabel->Owner().Add<GuildLabelEdit>();
    view.m_guildLabelEditor = editor;
    editor.m_textName = view.m_guildLabel->m_textName;
    editor.m_bannerIcon = view.m_guildLabel->m_banner->m_icon;
    editor.m_bannerBG = view.m_guildLabel->m_banner->m_bg;

    view.m_inputName = Field(form, "Name", "MI_GUILD_NAME", "MI_GUILD_NAME");
    // Description and message use TextField directly and not Field, because each shares its row
    // with an info button of 88. Neither gets a separate caption above it.
    Object& description = Kit::Row(form, "Description Row", {.spacing = 12, .align = Align::Center});
    view.m_inputDescription =
        Kit::FlexWidth(Kit::TextField(description, "Description", "MI_GUILD_DESCRIPTION_TITLE")).Get<InputField>();
    Object& descriptionInfo = Kit::IconButton(description, "Info", "ui/info", Palette::Blue, 88).Owner();
    Kit::OnClick(descriptionInfo.Get<Button>(), view, &GuildCreationView::ShowDescriptionInfo);
    view.m_descriptionInfoButton = descriptionInfo;
    Object& message = Kit::Row(form, "Message Row", {.spacing = 12, .align = Align::Center});
    view.m_inputMessage =
        Kit::FlexWidth(Kit::TextField(message, "Message", "MI_GUILD_MESSAGE_TITLE")).Get<InputField>();
    Object& messageInfo = Kit::IconButton(message, "Info", "ui/info", Palette::Blue, 88).Owner();
    Kit::OnClick(messageInfo.Get<Button>(), view, &GuildCreationView::ShowMessageInfo);
    view.m_messageInfoButton = messageInfo;

    Kit::Label(form, "Icon Label", "MI_GUILD_ICON",
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    view.m_iconSelector = Kit::IconGrid(form, "Icons");
    Kit::Label(form, "Icon Colour Label", "MI_GUILD_ICON_COLOR",
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    view.m_colorSliderBannerIcon = Kit::ColorStrip(form, "Icon Colours");
    Kit::Label(form, "Background Label", "MI_GUILD_BACKGROUND_COLOR",
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    view.m_colorSliderBannerBG = Kit::ColorStrip(form, "Background Colours");
    // The second half of the editor's setup waits until here because the name input, the icon grid
    // and the colour strips have only now been created. Placed further up, these lines would copy
    // fields of the view that are still unset. Afterwards view and editor refer to the same
    // controls.
    editor.m_textInput = view.m_inputName;
    editor.m_iconSelector = view.m_iconSelector;
    editor.m_colorSliderBannerIcon = view.m_colorSliderBannerIcon;
    editor.m_colorSliderBannerBG = view.m_colorSliderBannerBG;

    Kit::Label(form, "Type Label", "MI_GUILD_JOIN_MODE",
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    view.m_selectorType = Kit::ArrowSelector(form, "Join Mode");
    Kit::Label(form, "Requirement Label", "MI_GUILD_TROPHY_REQUIREMENT",
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    view.m_selectorTrophyRequirement = Kit::ArrowSelector(form, "Trophy Requirement");

    Object& footer = Kit::Stack(column, "Footer");
    // Create is a pay button, held as a component; Save is a plain button, held as an object and
    // bound to the view here. They share one stack, as the form is used for one purpose at a time.
    view.m_buttonCreate = Kit::PayButton(footer, "Create", "MI_CREATE");
    view.m_buttonSave =
        Kit::OnClick(Kit::TextButton(footer, "Save", "MI_SAVE", Palette::Green), view, &GuildCreationView::Save)
            .Owner();
}

const Template<HelpRequestLabel> HelpRequestLabelTemplate("Help Request Label", [](Object& root) {
    auto& label = root.Add<HelpRequestLabel>();
    Kit::Size(root, -1, 200);
    Object& card = Kit::Stretch(Kit::Row(root, "Card", {.spacing = 16, .padding = 14, .align = Align::Center}));
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    // The space of 160 by 160 is fixed before there is an item in it, so the texts beside it do
    // not move when one is added.
    label.m_itemParent = Kit::Size(Kit::Stack(card, "Item"), 160, 160);
    Object& texts = Kit::FlexWidth(Kit::Column(card, "Texts", {.spacing = 8}));
    label.m_textTitle =
        Kit::Label(texts, "Title", "MI_HELP_REQUEST_X", {.size = 34, .color = Palette::Ink, .align = TextAlign::Left});
    label.m_slider = Kit::Bar(texts, "Progress", Palette::Green, 44);
    // The number is a child of the bar, so it lies over the progress and goes wherever the bar
    // goes.
    label.m_textProgress = Kit::Value(*label.m_slider, "Count", {.size = 28, .outline = true});
    label.m_checkmark = Kit::Icon(card, "Helped", "ui/check", 72).Owner();
});

void BuildHelpView(Object& root) {
    auto& view = Kit::FullScreen<GuildHelpView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Object& header = Kit::Row(column, "Top", {.spacing = 12, .align = Align::Center});
    Kit::FlexWidth(Kit::Header(header, "MI_GUILD_HELP").Owner());
    Object& info = Kit::IconButton(header, "Info", "ui/info", Palette::Blue, 88).Owner();
    Kit::OnClick(info.Get<Button>(), view, &GuildHelpView::ShowInfo);
    view.m_buttonInfo = info;
    Object& panel = Paper(column, "Requests");
    // The list sits on the paper, but it is also given the button and the note in the footer,
    // which lie outside its own tree.
    auto& list = panel.Add<GuildHelpRequests>();
    list.m_noRequestsContent = Kit::Label(panel, "None", "MI_NO_HELP_REQUESTS", Dark).Owner();
    list.m_labelParent = Kit::List(panel, "List", {.spacing = 10}).Content().Owner();
    list.m_labelPrefab = HelpRequestLabelTemplate;
    Object& footer = Kit::Stack(column, "Footer");
    // The press goes to the view's Help while the object is stored in the list, so a change to
    // this button has to keep both links. The note below takes the same place in the stack when
    // there is nothing to help with.
    list.m_buttonHelp =
        Kit::OnClick(Kit::TextButton(footer, "Help", "MI_HELP_ALL", Palette::Green), view, &GuildHelpView::Help)
            .Owner();
    list.m_noHelpAvailable = Kit::Label(footer, "Nothing", "MI_NO_HELP_AVAILABLE", {.color = Palette::Muted}).Owner();
}

// --- Card requests and donations.

void BuildDailyDonationTooltip(Object& root) {
    auto& tooltip = root.Add<DailyDonationTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 520);
    Kit::Label(panel, "Title", "MI_DAILY_DONATIONS", Dark);
    // The state and the timer are the two parts the tooltip has to fill, and so the two it holds;
    // the title stays as built.
    tooltip.m_textState = Kit::Value(panel, "State", {.size = 44, .color = Palette::Ink});
    tooltip.m_refreshTimer = Kit::CountdownPill(panel, "Refresh", 56);
}

const Template<DailyDonationTooltip> DailyDonationTooltipTemplate("Daily Donation Tooltip", BuildDailyDonationTooltip);

// Each count swells the number and lets it settle.
const AnimationClip CounterPop =
    AnimationClip("Counter Pop").Scale("Text", {{0, 1.5f}, {0.08f, 1.6f}, {0.2f, 1, Ease::OutBack}});

// The area on the right holds two alternatives, Donate and Completed, both stored in the label.
// Within Donate there are again two faces, the live button and a disabled one, stored in the
// DonateButton. The label can thus swap the outer pair without knowing which inner face is
// showing.
const Template<CardRequestLabel> CardRequestLabelTemplate("Card Request Label", [](Object& root) {
    auto& label = root.Add<CardRequestLabel>();
    Kit::Size(root, -1, 260);
    Object& card = Kit::Stretch(Kit::Row(root, "Card", {.spacing = 16, .padding = 14, .align = Align::Center}));
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    Object& left = Kit::Column(card, "Item", {.spacing = 4, .align = Align::Center});
    label.m_cardParent = Kit::Size(Kit::Stack(left, "Card"), 160, 190);
    label.m_textInventoryCount = Kit::Value(left, "Owned", {.size = 26, .color = Palette::Ink});
    Object& texts = Kit::FlexWidth(Kit::Column(card, "Texts", {.spacing = 8}));
    label.m_textTitle =
        Kit::Label(texts, "Title", "MI_CARD_REQUEST_X", {.size = 34, .color = Palette::Ink, .align = TextAlign::Left});
    label.m_donationSlider = Kit::Bar(texts, "Progress", Palette::Green, 44);
    label.m_textDonationsCount = Kit::Value(*label.m_donationSlider, "Count", {.size = 28, .outline = true});
    Object& side = Kit::Size(Kit::Stack(card, "Side"), 200, 120);
    Object& content = Kit::Stretch(Kit::Stack(side, "Donate"));
    label.m_donateButtonContent = content;
    Button& button = Kit::TextButton(content, "Button", "MI_DONATE", Palette::Green, 100);
    Kit::Stretch(button.Owner());
    auto& donate = button.Owner().Add<DonateButton>();
    label.m_donateButton = donate;
    // The button's own object serves as the enabled face, and the DonateButton sits on it. The
    // disabled face therefore has to be a sibling: as a child it would vanish together with the
    // button it is to replace.
    donate.m_contentEnabled = button.Owner();
    Object& disabled = Kit::Stretch(Kit::Stack(content, "Disabled"));
    Kit::Backed(disabled, Shapes::Outlined(Palette::Muted));
    Kit::Label(disabled, "Text", "MI_DONATE", {.size = 34, .outline = true});
    // The disabled face still takes presses and answers them with a message, so the player learns
    // why he cannot donate. The completed mark further down does the same with another message.
    Kit::OnClick(Kit::Pressable(disabled), label, &CardRequestLabel::ShowDonationToSelfMessage);
    donate.m_contentDisabled = disabled;
    // The count belongs to the button, and goes with it once the player has given all he may.
    Object& counter = Kit::Place(Kit::Group(content, "Counter"), Kit::At::Top, Vec2(200, 40));
    donate.m_textCounter = Kit::Value(counter, "Text", {.size = 30, .color = Palette::Gold, .outline = true});
    // The clip addresses its target by the name "Text", so the animation goes on the counter,
    // whose child has that name; renaming the child would leave the clip without a target. The
    // scale starts at 1.5, reaches 1.6 at 0.08 and ends at 1 at 0.2, with OutBack carrying it
    // slightly past 1 before it settles.
    donate.m_textAnimation = counter.Add<Animation>(CounterPop);
    // The pop belongs to a count. Without this line it would also play whenever the counter is
    // enabled.
    donate.m_textAnimation->m_playOnEnable = false;
    donate.m_buttonDownSFX = SFXParams::Load("ui/donate_press");
    donate.m_countTickSFX = SFXParams::Load("ui/donate_tick");
    donate.m_donateSFX = SFXParams::Load("ui/donate");
    // The emitter sits on the side area, outside both Donate and Completed, so swapping one for
    // the other does not cut a reward effect short.
    label.m_rewardEmitter = Kit::Emitter(side);
    // Inside the corner, since the list clips what sticks out of its first row.
    label.m_notification = Kit::Badge(card, {}, {-8, -8});
    Object& done = Kit::Stretch(Kit::Column(side, "Completed", {.spacing = 4, .align = Align::Center}));
    label.m_donateCompletedContent = done;
    Kit::Icon(done, "Check", "ui/check", 64);
    Kit::OnClick(Kit::Pressable(done), label, &CardRequestLabel::ShowDonationsFullMessage);
});

void BuildCardRequestsView(Object& root) {
    auto& view = Kit::FullScreen<GuildCardRequestsView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Object& header = Kit::Row(column, "Top", {.spacing = 12, .align = Align::Center});
    Kit::FlexWidth(Kit::Header(header, "MI_GUILD_CARD_REQUESTS").Owner());
    Object& daily = Kit::IconButton(header, "Daily", "ui/info", Palette::Blue, 88).Owner();
    // The button has a component of its own that takes the press and holds the tooltip's template,
    // so the view needs no field for it. The button's object is the tooltip's position as well.
    auto& dailyButton = daily.Add<ButtonDailyDonations>();
    dailyButton.m_tooltipPrefab = DailyDonationTooltipTemplate;
    dailyButton.m_tooltipPos = daily;
    Kit::OnClick(daily.Get<Button>(), dailyButton, &ButtonDailyDonations::OnClick);
    Object& panel = Paper(column, "Requests");
    auto& list = panel.Add<GuildCardRequests>();
    list.m_noRequestsContent = Kit::Label(panel, "None", "MI_NO_CARD_REQUESTS", Dark).Owner();
    list.m_labelParent = Kit::List(panel, "List", {.spacing = 10}).Content().Owner();
    list.m_labelPrefab = CardRequestLabelTemplate;
    // The request button and the wait for the next request share this place. The view holds both,
    // and the timer's row is stretched over the stack with a backing of its own.
    Object& footer = Kit::Stack(column, "Footer");
    view.m_buttonRequest = Kit::OnClick(Kit::TextButton(footer, "Request", "MI_REQUEST_CARDS", Palette::Green), view,
                                        &GuildCardRequestsView::Request)
                               .Owner();
    Object& timer = Kit::Stretch(Kit::Row(footer, "Timer", {.spacing = 12, .align = Align::Center}));
    Kit::Backed(timer, Shapes::Outlined(Palette::Surface));
    view.m_timerContent = timer;
    Kit::Label(timer, "Text", "MI_NEXT_REQUEST_IN", {.size = 34, .outline = true});
    view.m_countdownTimer = Kit::CountdownPill(timer, "Countdown", 64);
}

void BuildRequestCardsView(Object& root) {
    auto& view = Kit::FullScreen<GuildRequestCardsView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Kit::Header(column, "MI_REQUEST_CARDS");
    Object& panel = Paper(column, "Cards");
    Object& list = Kit::List(panel, "List", {.spacing = 16}).Content().Owner();
    // Adds a title and a grid to the list and returns the grid for the view to fill. The title
    // reads name before the grid takes it over by move, so the two statements cannot change
    // places. The captured list is a local of this function, and the lambda does not outlive it.
    const auto section = [&list](std::string name, std::string textID) -> Object& {
        Kit::Label(list, name + " Title", std::move(textID), Dark);
        return Kit::Grid(list, std::move(name), {.cellSize = {180, 230}, .spacing = Vec2(12)});
    };
    view.m_spellParent = section("Spells", "MI_SPELLS");
    view.m_guardianParent = section("Guardians", "MI_DEFENDERS");
    view.m_gearParent = section("Gear", "MI_GEAR");
}

void BuildCardRequestConfirmationView(Object& root) {
    auto& view = Kit::Dialog<GuildCardRequestConfirmationView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_REQUEST_CARDS");
    view.m_textCardName = Kit::Heading(panel, "Name");
    view.m_cardParent = Kit::Size(Kit::Stack(panel, "Card"), 200, 240);
    // The dialog contains the parts for several cases at once: a note that a request is active,
    // the wait for the next one, a plain Request button and a paid one. The view has a field for
    // each and chooses among them.
    view.m_contentActiveRequest =
        Kit::Label(panel, "Active", "MI_CARD_REQUEST_ACTIVE", {.color = Palette::Muted, .wrap = true}).Owner();
    Object& timer = Kit::Row(panel, "Timer", {.spacing = 12, .align = Align::Center});
    view.m_contentRequestTimer = timer;
    Kit::Label(timer, "Text", "MI_NEXT_REQUEST_IN", {.size = 34, .outline = true});
    view.m_requestTimer = Kit::CountdownPill(timer, "Countdown", 56);
    Object& footer = Kit::Stack(panel, "Footer");
    view.m_buttonRequest = Kit::OnClick(Kit::TextButton(footer, "Request", "MI_REQUEST", Palette::Green), view,
                                        &GuildCardRequestConfirmationView::Confirm)
                               .Owner();
    view.m_buttonBuy = Kit::PayButton(footer, "Hurry", "MI_REQUEST");
    // The price countdown lives on the pay button's own object, so it exists exactly as long as
    // the button whose price it belongs to.
    view.m_gemPriceLabelCountdown = view.m_buttonBuy->Owner().Add<PriceCountdown>();
    // The close button also runs Cancel here. The other dialogs leave it as Kit makes it, because
    // they have nothing to report when they are dismissed.
    Kit::OnClick(Kit::CloseButton(panel), view, &GuildCardRequestConfirmationView::Cancel);
}

const Template<GuildCardRequestsView> CardRequestsViewTemplate("Guild Card Requests View", BuildCardRequestsView);
const Template<GuildRequestCardsView> RequestCardsViewTemplate("Guild Request Cards View", BuildRequestCardsView);
const Template<GuildCardRequestConfirmationView>
    CardRequestConfirmationViewTemplate("Guild Card Request Confirmation View", BuildCardRequestConfirmationView);

// --- The page.

void BuildEntrance(Object& page, GuildScreen& screen) {
    // Entrance and hub are both stretched over the page and stored in the same GuildScreen, which
    // can thus show one and hide the other.
    Object& root = Kit::Stretch(Kit::Group(page, "Entrance"));
    auto& entrance = root.Add<GuildEntranceScreen>();
    screen.m_guildEntranceScreen = root;
    Kit::Halo(root, 760);
    Object& unlocked =
        Kit::Stretch(Kit::Column(root, "Unlocked", {.spacing = 24, .padding = {60, 0}, .align = Align::Center}));
    // Unlocked and locked are siblings that each fill the entrance. The component holds both, so a
    // player below the required level can be shown the lock in place of the two buttons.
    entrance.m_contentUnlocked = unlocked;
    // Works together with the spacer at the end of the column: the two share the free height and
    // keep the block in the middle. With one of them gone, the block would move to the edge.
    Kit::Spacer(unlocked);
    Kit::Icon(unlocked, "Emblem", "ui/emblem", 260);
    Kit::Title(unlocked, "Title", "MI_GUILDS");
    Kit::Label(unlocked, "Text", "MI_GUILD_ENTRANCE_TEXT", {.color = Palette::Muted, .wrap = true});
    Kit::Size(Kit::OnClick(Kit::TextButton(unlocked, "Join", "MI_FIND_GUILD", Palette::Green), entrance,
                           &GuildEntranceScreen::Join),
              600, -1);
    Kit::Size(Kit::OnClick(Kit::TextButton(unlocked, "Create", "MI_CREATE_GUILD", Palette::Violet), entrance,
                           &GuildEntranceScreen::Create),
              600, -1);
    Kit::Spacer(unlocked);

    Object& locked = Kit::Stretch(Kit::Column(root, "Locked", {.spacing = 12, .align = Align::Center}));
    entrance.m_contentLocked = locked;
    Kit::Spacer(locked);
    Kit::Icon(locked, "Lock", "ui/lock", 180);
    Kit::Title(locked, "Title", "TAB_GUILD");
    // The level is missing from the text until the entrance supplies it, which is why this label
    // is kept and the title above it is not.
    entrance.m_textXPLevelRequirement =
        Kit::Label(locked, "Requirement", "MI_GUILD_LEVEL_REQUIRED_X", {.color = Palette::Muted});
    Kit::Spacer(locked);
}

// The tiles all call the same GuildHubButton::OnClick, and type is what tells them apart, so a new
// entry needs a type of its own as well as a tile.
void AddHubButton(Kit::Node grid, std::string name, std::string textID, std::string_view icon,
                  GuildHubButton::Type type) {
    Object& tile = Kit::Column(grid, std::move(name), {.spacing = 6, .padding = {16, 20}, .align = Align::Center});
    Kit::Backed(tile, Shapes::Outlined(Palette::Surface));
    auto& button = tile.Add<GuildHubButton>();
    button.m_type = type;
    Kit::OnClick(Kit::Pressable(tile), button, &GuildHubButton::OnClick);
    Kit::Icon(tile, "Icon", icon, 110);
    Kit::Label(tile, "Name", std::move(textID), {.size = 36, .outline = true});
}

void BuildHub(Object& page, GuildScreen& screen) {
    Object& root = Kit::Stretch(Kit::Column(page, "Hub", {.spacing = 24, .padding = {36, 24, 36, 48}}));
    auto& hub = root.Add<GuildHub>();
    screen.m_guildHubScreen = root;
    hub.m_guildLabel = AddGuildLabel(root, false);
    hub.m_textMembersOnline = Kit::Label(root, "Online", "MI_GUILD_MEMBERS_ONLINE_X_Y", {.color = Palette::Muted});
    // The well is held besides its text, so that a guild without a message need not show an empty
    // box. The text has markup switched off because players write it.
    hub.m_messageContent = Kit::Well(root, "Message", Palette::Surface, {.padding = 20});
    hub.m_textMessage =
        Kit::Label(*hub.m_messageContent, "Text", "", {.size = Metrics::SmallText, .wrap = true, .markup = false})
            .GetText();
    Object& grid = Kit::Grid(root, "Buttons", {.cellSize = {300, 240}, .spacing = Vec2(20)});
    AddHubButton(grid, "Members", "MI_GUILD_MEMBERS", "ui/emblem", GuildHubButton::Type::Members);
    AddHubButton(grid, "Cards", "MI_GUILD_CARD_REQUESTS", "ui/tabs/spells", GuildHubButton::Type::Cards);
    AddHubButton(grid, "Help", "MI_GUILD_HELP", "ui/hand", GuildHubButton::Type::Help);
    AddHubButton(grid, "Options", "MI_GUILD_OPTIONS", "ui/settings", GuildHubButton::Type::Options);
    // The gifts tile comes from the gift templates, since it needs a changing icon and a badge
    // that AddHubButton does not offer. It lands in the same grid, after the four tiles above.
    AddGiftHubButton(grid);
    Kit::Spacer(root);
}

} // namespace

// The screen is added to the page's own object, so the event's source and its listener belong
// together, and Subscribe can be given a plain pointer. The two builders then fill the screen's
// entrance and hub fields, which have to be set before the page first turns active.
void BuildGuildPage(SnappingScrollerElement& page) {
    auto& screen = page.Owner().Add<GuildScreen>();
    page.m_onActive.Subscribe(&screen, &GuildScreen::OnActive);
    BuildEntrance(page.Owner(), screen);
    BuildHub(page.Owner(), screen);
}

namespace {

// The templates stand after the builders they name. Each of them also has to be listed in
// AddGuildViews, or the view manager will not know the view.
const Template<GuildSearchView> SearchViewTemplate("Guild Search View", BuildSearchView);
const Template<GuildSearchSettingsView> SearchSettingsViewTemplate("Guild Search Settings View",
                                                                   BuildSearchSettingsView);
const Template<GuildInfoView> InfoViewTemplate("Guild Info View", BuildInfoView);
const Template<GuildMembersView> MembersViewTemplate("Guild Members View", BuildMembersView);
const Template<GuildOptionsView> OptionsViewTemplate("Guild Options View", BuildOptionsView);
const Template<GuildCreationView> CreationViewTemplate("Guild Creation View", BuildCreationView);
const Template<GuildInvitePlayersView> GuildInvitePlayersViewTemplate("Guild Invite Players View",
                                                                      BuildInvitePlayersView);
const Template<GuildHelpView> HelpViewTemplate("Guild Help View", BuildHelpView);
const Template<InvitePlayersView> InvitePlayersViewTemplate("Invite Players View", [](Object& root) {
    auto& view = Kit::Dialog<InvitePlayersView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_INVITE_FRIENDS");
    Kit::Body(panel, "Body", "MI_INVITE_FRIENDS_DESC");
    Kit::OnClick(Kit::TextButton(panel, "Invite", "MI_INVITE", Palette::Green), view, &InvitePlayersView::Invite);
    Kit::CloseButton(panel);
});

} // namespace

// Registers full screens and dialogs only. Rows and tooltips such as GuildLabelTemplate are not
// opened through the manager but travel as prefab fields of the components that use them. The gift
// and activity screens have registration functions of their own, so calling this one does not
// cover them.
void AddGuildViews(Zarn::ViewManager& layer) {
    layer.Register(SearchViewTemplate);
    layer.Register(SearchSettingsViewTemplate);
    layer.Register(InfoViewTemplate);
    layer.Register(MembersViewTemplate);
    layer.Register(OptionsViewTemplate);
    layer.Register(CreationViewTemplate);
    layer.Register(GuildInvitePlayersViewTemplate);
    layer.Register(InvitePlayersViewTemplate);
    layer.Register(HelpViewTemplate);
    layer.Register(CardRequestsViewTemplate);
    layer.Register(RequestCardsViewTemplate);
    layer.Register(CardRequestConfirmationViewTemplate);
    // Placed on the layer's own object and not on a view, so it is there whether or not a guild
    // screen is open.
    layer.Owner().Add<DeepLinkManager>();
}

// Gives other code access to Banner, which is in the unnamed namespace and cannot be reached from
// outside. The banner becomes a child of parent, so the returned reference is good only as long as
// that child exists.
GuildBanner& AddGuildBanner(Object& parent, float size) {
    return Banner(parent, size);
}
