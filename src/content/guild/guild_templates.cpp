#include "content/guild/guild_templates.h"

#include "content/common/labels.h"
#include "content/common/players.h"
#include "content/common/popups.h"
#include "content/common/selectors.h"
#include "content/home/player_labels.h"
#include "content/home/top_bar.h"
#include "content/items/prices.h"
#include "content/kit/kit.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "game/ui/common/country_flag.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/common/selectors/selectors.h"
#include "game/ui/menu/purchases/button_buy.h"
#include "game/ui/social/guild/guild_creation_view.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "game/ui/social/guild/guild_members.h"
#include "game/ui/social/guild/guild_screen.h"
#include "game/ui/social/guild/guild_search_view.h"
#include "game/ui/social/guild/guild_widgets.h"
#include "game/ui/social/profile/player_labels.h"
#include "game/ui/social/profile/trophy_label.h"

namespace {

constexpr float BannerSize = 150;
constexpr Kit::TextOptions Dark{.size = Metrics::BodyText, .color = Palette::Ink};
constexpr Kit::TextOptions DarkSmall{.size = Metrics::SmallText, .color = Palette::Ink};
// Texts that players wrote are never read as markup.
constexpr Kit::TextOptions Written{.size = Metrics::SmallText, .color = Palette::Ink, .wrap = true, .markup = false};

GuildBanner& Banner(Kit::Node parent, float size) {
    Object& root = Kit::Size(Kit::Group(parent, "Banner"), size, size);
    auto& banner = root.Add<GuildBanner>();
    banner.m_bg = Kit::Stretch(Kit::Picture(root, "Ground", Shapes::Outlined(Palette::Violet, size / 4))).Get<Image>();
    banner.m_icon = Kit::Place(Kit::Picture(root, "Icon"), Kit::At::Center, Vec2(size * 0.66f)).Get<Image>();
    banner.m_icon->SetPreserveAspect(true);
    return banner;
}

void BuildInfoTooltip(Object& root) {
    auto& tooltip = root.Add<GuildAdditionalInfoTooltip>();
    tooltip.m_text = Kit::Label(Kit::TooltipPanel(tooltip, 560), "Text", "MI_GUILD_JOIN_INFO_X_Y", Written);
}

const Template<GuildAdditionalInfoTooltip> InfoTooltipTemplate("Guild Info Tooltip", BuildInfoTooltip);

// A guild's summary on a light card: banner, name, leader, rating and size.
GuildLabel& AddGuildLabel(Kit::Node parent, bool clickable, Object* owner = nullptr) {
    Object& card = Kit::Row(parent, "Guild Label", {.spacing = 20, .padding = 18, .align = Align::Center});
    Kit::Size(card, -1, BannerSize + 36);
    Kit::Backed(card, Shapes::Outlined(Palette::White));
    auto& label = (owner ? *owner : card).Add<GuildLabel>();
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
    Kit::Backed(info, Shapes::Outlined(Palette::Blue, 32));
    Kit::Place(Kit::Icon(info, "Icon", "ui/info", 40), Kit::At::Center, Vec2(40));
    Kit::OnClick(Kit::Pressable(info), label, &GuildLabel::ShowTooltip);
    label.m_tooltipPosition = info;
    label.m_infoTooltipPrefab = InfoTooltipTemplate;
    return label;
}

} // namespace

const Template<GuildLabel> GuildLabelTemplate("Guild Label", [](Object& root) {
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
    Kit::OnClick(panel.Children().back()->Get<Button>(), tooltip, &GuildMemberTooltip::ShowProfile);
    Object& roles = Kit::Row(panel, "Roles", {.spacing = 12});
    tooltip.m_promotionButtons = roles;
    Button& demote = Kit::TextButton(roles, "Demote", "MI_DEMOTE", Palette::Orange, 96);
    Kit::OnClick(demote, tooltip, &GuildMemberTooltip::Demote);
    tooltip.m_buttonDemoteCanvas = demote.Owner().Add<CanvasGroup>();
    Button& promote = Kit::TextButton(roles, "Promote", "MI_PROMOTE", Palette::Green, 96);
    Kit::OnClick(promote, tooltip, &GuildMemberTooltip::Promote);
    tooltip.m_buttonPromoteCanvas = promote.Owner().Add<CanvasGroup>();
    tooltip.m_buttonKick =
        Kit::OnClick(Kit::TextButton(panel, "Kick", "MI_KICK", Palette::Red, 96), tooltip, &GuildMemberTooltip::Kick)
            .Owner();
}

const Template<GuildMemberTooltip> MemberTooltipTemplate("Guild Member Tooltip", BuildMemberTooltip);

void BuildMemberLabel(Object& root) {
    auto& label = root.Add<GuildMemberLabel>();
    Kit::Size(root, -1, 112);
    Object& row = Kit::Stretch(Kit::Row(root, "Row", {.spacing = 16, .padding = {20, 8}, .align = Align::Center}));
    Kit::Backed(row, Shapes::Outlined(Palette::White));
    Kit::OnClick(Kit::Pressable(row), label, &GuildMemberLabel::OnClick);
    label.m_flag = Kit::Flag(row, "Flag");
    Object& who = Kit::FlexWidth(Kit::Column(row, "Who", {.spacing = 0, .align = Align::Start}));
    label.m_textPlayerName =
        Kit::PlayerText(who, "Name", {.color = Palette::Ink, .align = TextAlign::Left, .markup = false});
    label.m_textRole = Kit::Label(who, "Role", "", {.size = 30, .color = Palette::Violet, .align = TextAlign::Left});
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
    label.m_tooltipPrefab = MemberTooltipTemplate;
}

const Template<GuildMemberLabel> MemberLabelTemplate("Guild Member Label", BuildMemberLabel);

GuildMembersList& AddMembersList(Kit::Node parent) {
    Object& root = Kit::FlexHeight(Kit::Column(parent, "Members", {.spacing = 12}));
    auto& list = root.Add<GuildMembersList>();
    list.m_textMemberCount =
        Kit::Label(root, "Count", "MI_GUILD_MEMBERS_X_Y", {.size = Metrics::SmallText, .color = Palette::Ink});
    list.m_memberParent = Kit::List(root, "List", {.spacing = 10}).Content().Owner();
    list.m_memberLabel = MemberLabelTemplate;
    return list;
}

// --- The screens.

Object& ScreenColumn(Zarn::View& view) {
    Kit::Background(view.Owner());
    return Kit::Column(Kit::SafeArea(view.Owner()), "Column",
                       {.spacing = Metrics::Spacing, .padding = {Metrics::Margin, 24}});
}

Object& Paper(Kit::Node parent, std::string name) {
    return Kit::FlexHeight(Kit::Panel(parent, std::move(name), Palette::Paper, {.spacing = 16, .padding = 28}));
}

void BuildSearchView(Object& root) {
    auto& view = Kit::FullScreen<GuildSearchView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Kit::Header(column, "MI_GUILD_SEARCH");
    Object& bar = Kit::Row(column, "Search Bar", {.spacing = 12, .align = Align::Center});
    view.m_searchTerm = Kit::FlexWidth(Kit::TextField(bar, "Filter", "MI_GUILD_SEARCH_HINT")).Get<InputField>();
    Kit::OnClick(Kit::TextButton(bar, "Search", "MI_SEARCH", Palette::Green, 112), view, &GuildSearchView::Search);
    Kit::OnClick(Kit::IconButton(bar, "Settings", "ui/settings", Palette::Violet, 112), view,
                 &GuildSearchView::ShowAdvancedSettings);

    Object& results = Paper(column, "Results");
    view.m_loadingIndicator = Kit::Place(Kit::Spinner(results, "Loading"), Kit::At::Center, Vec2(140));
    view.m_noGuildsFoundContent = Kit::Label(results, "None Found", "MI_NO_GUILDS_FOUND", Dark).Owner();
    view.m_suggestedContent = Kit::FlexHeight(Kit::Column(results, "Suggested", {.spacing = 12}));
    Kit::Heading(*view.m_suggestedContent, "Heading", "MI_SUGGESTED_GUILDS");
    view.m_suggestedLabelParent = Kit::List(*view.m_suggestedContent, "List", {.spacing = 12}).Content().Owner();
    view.m_searchContent = Kit::FlexHeight(Kit::Column(results, "Search", {.spacing = 12}));
    Kit::Heading(*view.m_searchContent, "Heading", "MI_SEARCH_RESULTS");
    view.m_searchLabelParent = Kit::List(*view.m_searchContent, "List", {.spacing = 12}).Content().Owner();
    view.m_guildLabelPrefab = GuildLabelTemplate;
}

void BuildSearchSettingsView(Object& root) {
    auto& view = Kit::Dialog<GuildSearchSettingsView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_SEARCH_SETTINGS");
    Kit::Label(panel, "Members", "MI_MINIMUM_MEMBERS", Dark);
    view.m_selectorMinimumMemberCount = Kit::ArrowSelector(panel, "Minimum Members");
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
    view.m_loading = Kit::Place(Kit::Spinner(root, "Loading"), Kit::At::Center, Vec2(140));
    view.m_content = Paper(column, "Content");
    view.m_guildLabel = AddGuildLabel(*view.m_content, false);
    view.m_descriptionContent = Kit::Well(*view.m_content, "Description", Palette::Shade, {.padding = 18});
    view.m_textDescription = Kit::Label(*view.m_descriptionContent, "Text", "", Written).GetText();
    view.m_membersList = AddMembersList(*view.m_content);
    Object& footer = Kit::Stack(column, "Footer");
    view.m_footerContent = footer;
    view.m_joinButton =
        Kit::OnClick(Kit::TextButton(footer, "Join", "MI_JOIN", Palette::Green), view, &GuildInfoView::TryJoin).Owner();
    view.m_applyButton =
        Kit::OnClick(Kit::TextButton(footer, "Apply", "MI_APPLY", Palette::Blue), view, &GuildInfoView::TryJoin)
            .Owner();
    Object& applied = Kit::Row(footer, "Applied", {.spacing = 16, .align = Align::Center});
    view.m_contentApplied = applied;
    Kit::FlexWidth(Kit::Label(applied, "Text", "MI_APPLICATION_SENT", {.outline = true}));
    Kit::OnClick(Kit::TextButton(applied, "Cancel", "MI_CANCEL_APPLICATION", Palette::Orange), view,
                 &GuildInfoView::CancelApplication);
}

void BuildMembersView(Object& root) {
    auto& view = Kit::FullScreen<GuildMembersView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Kit::Header(column, "MI_GUILD_MEMBERS");
    view.m_loadingIndicator = Kit::Place(Kit::Spinner(root, "Loading"), Kit::At::Center, Vec2(140));
    view.m_content = Paper(column, "Content");
    view.m_membersList = AddMembersList(*view.m_content);
    view.m_managerContent = Kit::Stack(column, "Manage");
    Kit::OnClick(Kit::TextButton(*view.m_managerContent, "Invite", "MI_INVITE_PLAYERS", Palette::Green), view,
                 &GuildMembersView::OpenInviteView);
}

void BuildInvitePlayersView(Object& root) {
    auto& view = Kit::Dialog<GuildInvitePlayersView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_INVITE_PLAYERS");
    Kit::Label(panel, "Tag Label", "MI_INVITE_BY_TAG", Dark);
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
    view.m_buttonSettings = Kit::OnClick(Kit::TextButton(panel, "Settings", "MI_GUILD_SETTINGS", Palette::Violet), view,
                                         &GuildOptionsView::OpenGuildSettings)
                                .Owner();
    Kit::OnClick(Kit::TextButton(panel, "Leave", "MI_LEAVE_GUILD", Palette::Red), view, &GuildOptionsView::LeaveGuild);
    Kit::CloseButton(panel);
}

InputField& Field(Kit::Node parent, std::string name, std::string labelID, std::string hintID) {
    Kit::Label(parent, name + " Label", std::move(labelID),
               {.size = Metrics::SmallText, .color = Palette::Ink, .align = TextAlign::Left});
    return Kit::TextField(parent, std::move(name), std::move(hintID));
}

void BuildCreationView(Object& root) {
    auto& view = Kit::FullScreen<GuildCreationView>(root);
    Kit::HideTopBar(root);
    Object& column = ScreenColumn(view);
    Object& header = Kit::Stack(column, "Header");
    view.m_textTitle = Kit::Header(header, "MI_CREATE_GUILD").Owner();
    Object& panel = Paper(column, "Form");
    Object& form = Kit::List(panel, "Fields", {.spacing = 14}).Content().Owner();

    // The preview: the label follows the guild, the editor paints name and banner as they are edited.
    view.m_guildLabel = AddGuildLabel(form, false);
    auto& editor = view.m_guildLabel->Owner().Add<GuildLabelEdit>();
    view.m_guildLabelEditor = editor;
    editor.m_textName = view.m_guildLabel->m_textName;
    editor.m_bannerIcon = view.m_guildLabel->m_banner->m_icon;
    editor.m_bannerBG = view.m_guildLabel->m_banner->m_bg;

    view.m_inputName = Field(form, "Name", "MI_GUILD_NAME", "MI_GUILD_NAME");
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
    view.m_buttonCreate = Kit::PayButton(footer, "Create", "MI_CREATE");
    view.m_buttonSave =
        Kit::OnClick(Kit::TextButton(footer, "Save", "MI_SAVE", Palette::Green), view, &GuildCreationView::Save)
            .Owner();
}

// --- The page.

void BuildEntrance(Object& page, GuildScreen& screen) {
    Object& root = Kit::Stretch(Kit::Group(page, "Entrance"));
    auto& entrance = root.Add<GuildEntranceScreen>();
    screen.m_guildEntranceScreen = root;
    Kit::Halo(root, 760);
    Object& unlocked =
        Kit::Stretch(Kit::Column(root, "Unlocked", {.spacing = 24, .padding = {60, 0}, .align = Align::Center}));
    entrance.m_contentUnlocked = unlocked;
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
    entrance.m_textXPLevelRequirement =
        Kit::Label(locked, "Requirement", "MI_GUILD_LEVEL_REQUIRED_X", {.color = Palette::Muted});
    Kit::Spacer(locked);
}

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
    hub.m_messageContent = Kit::Well(root, "Message", Palette::Surface, {.padding = 20});
    hub.m_textMessage =
        Kit::Label(*hub.m_messageContent, "Text", "", {.size = Metrics::SmallText, .wrap = true, .markup = false})
            .GetText();
    Object& grid = Kit::Grid(root, "Buttons", {.cellSize = {300, 240}, .spacing = Vec2(20)});
    AddHubButton(grid, "Members", "MI_GUILD_MEMBERS", "ui/emblem", GuildHubButton::Type::Members);
    AddHubButton(grid, "Options", "MI_GUILD_OPTIONS", "ui/settings", GuildHubButton::Type::Options);
    Kit::Spacer(root);
}

} // namespace

void BuildGuildPage(SnappingScrollerElement& page) {
    auto& screen = page.Owner().Add<GuildScreen>();
    page.m_onActive.Subscribe(&screen, &GuildScreen::OnActive);
    BuildEntrance(page.Owner(), screen);
    BuildHub(page.Owner(), screen);
}

namespace {

const Template<> SearchViewTemplate("Guild Search View", BuildSearchView);
const Template<> SearchSettingsViewTemplate("Guild Search Settings View", BuildSearchSettingsView);
const Template<> InfoViewTemplate("Guild Info View", BuildInfoView);
const Template<> MembersViewTemplate("Guild Members View", BuildMembersView);
const Template<> OptionsViewTemplate("Guild Options View", BuildOptionsView);
const Template<> CreationViewTemplate("Guild Creation View", BuildCreationView);
const Template<> GuildInvitePlayersViewTemplate("Guild Invite Players View", BuildInvitePlayersView);
const Template<> InvitePlayersViewTemplate("Invite Players View", [](Object& root) {
    auto& view = Kit::Dialog<InvitePlayersView>(root);
    Object& panel = Kit::DialogPanel(view);
    Kit::Title(panel, "Title", "MI_INVITE_FRIENDS");
    Kit::Body(panel, "Body", "MI_INVITE_FRIENDS_DESC");
    Kit::OnClick(Kit::TextButton(panel, "Invite", "MI_INVITE", Palette::Green), view, &InvitePlayersView::Invite);
    Kit::CloseButton(panel);
});

} // namespace

void AddGuildViews(Object& views) {
    SearchViewTemplate.Instantiate(views);
    SearchSettingsViewTemplate.Instantiate(views);
    InfoViewTemplate.Instantiate(views);
    MembersViewTemplate.Instantiate(views);
    OptionsViewTemplate.Instantiate(views);
    CreationViewTemplate.Instantiate(views);
    GuildInvitePlayersViewTemplate.Instantiate(views);
    InvitePlayersViewTemplate.Instantiate(views);
    views.Add<DeepLinkManager>();
}
