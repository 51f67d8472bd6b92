/*
 * Builds the object trees of the full chat, the chat bar, the chat dialogs and the inbox, and ties
 * their buttons to the game's components. A Build function adds the component to the root it is
 * given, makes the children and stores references to them in the component's fields; a Template
 * constant pairs that function with a name. Rows and tooltips have templates of their own, which
 * are handed on as prefabs to the component that shows them. The chat and the inbox both run on
 * ChatMessages and differ in the label template and in how the messages are chosen, by channel
 * selector or by group ID. AddChatViews registers the views with a view manager, while the chat
 * bar is only exported as a template.
 */
#include "content/chat/chat_views.h"

#include "content/common/buttons.h"
#include "content/common/labels.h"
#include "content/common/players.h"
#include "content/common/popups.h"
#include "content/home/top_bar.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/social/chat/chat_actions.h"
#include "game/ui/social/chat/chat_messages.h"
#include "game/ui/social/chat/chat_view.h"
#include "game/ui/social/chat/inbox.h"
#include "zarn/ui/layout/safe_area.h"
#include "zarn/ui/view_manager.h"

namespace {

constexpr float ChannelIconSize = 64;
constexpr float SendSize = 112;

// What a player typed: shown as it stands.
void MarkupOff(InputField& field) {
    // The style is copied, changed in one flag and written back whole, so that size, alignment and
    // the rest of the field's look survive.
    TextStyle style = field.m_text->Style();
    style.markup = false;
    field.m_text->SetStyle(style);
}

// Serves both as a row of the channel list and as the current channel shown in the selector, so a
// change here alters both.
void BuildChannelLabel(Object& root) {
    auto& label = root.Add<ChatChannelLabel>();
    root.Add<OverlayLayout>(Padding{});
    Object& row = Kit::Size(Kit::Row(root, "Row", {.spacing = 16, .padding = {20, 8}}), -1, 88);
    Kit::Backed(row, Shapes::Outlined(Palette::Surface, 24));
    label.m_icon = Kit::Icon(row, "Icon", "", ChannelIconSize);
    label.m_textName = Kit::PlayerText(row, "Name", {.size = 40, .align = TextAlign::Left, .outline = true});
    Kit::FlexWidth(*label.m_textName);
    label.m_notification = Kit::Badge(row, {}, {0, 10});
    // The whole row is the press target, not only the icon or the name. AddChannelSelector has to
    // switch this button off on its own copy.
    Kit::OnClick(Kit::Pressable(row), label, &ChatChannelLabel::OnClick);
}

const Template<ChatChannelLabel> ChannelLabelTemplate("Chat Channel Label", BuildChannelLabel);

// The list hangs from its top edge, under the selector; the chat bar's, at the foot of the screen, stands on its
// bottom edge above it.
template <bool DropsDown>
void BuildChannelTooltip(Object& root) {
    // The flag is settled at compile time because a Template takes a plain build function with no
    // extra argument. The two variants differ only in the pivot; with DropsDown false the one set
    // by TooltipPanel stays.
    auto& tooltip = root.Add<ChatChannelDropdownTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 560);
    if constexpr (DropsDown) {
        tooltip.m_rectTransform->SetPivot(Kit::At::Top);
    }
    tooltip.m_labelParent = Kit::Column(panel, "Channels", {.spacing = 10});
    tooltip.m_labelPrefab = ChannelLabelTemplate;
}

// Two names for the same component type, so a controller can hold either one in its single prefab
// field.
const Template<ChatChannelDropdownTooltip> ChannelDropdownTemplate("Chat Channel Dropdown", BuildChannelTooltip<true>);
const Template<ChatChannelDropdownTooltip> ChannelDropupTemplate("Chat Channel Dropup", BuildChannelTooltip<false>);

// The current channel, which opens the list of the others.
ChatChannelDropdownController& AddChannelSelector(Kit::Node parent, float width, bool dropsDown) {
    Object& root = Kit::Size(Kit::Group(parent, "Channel Selector"), width, 88);
    auto& controller = root.Add<ChatChannelDropdownController>();
    // An instance of the same template as the rows of the list, so the current channel looks just
    // like the choices under it.
    controller.m_selectedChannelLabel = ChannelLabelTemplate.Instantiate(root);
    Kit::Stretch(*controller.m_selectedChannelLabel);
    // Its own button would swallow the press that opens the list.
    controller.m_selectedChannelLabel->Owner().FindInChildren<Button>()->SetEnabled(false);
    Kit::Place(Kit::Icon(root, "Arrow", "ui/down", 40), Kit::At::Right, Vec2(40), {-20, 0});
    controller.m_dropdownTooltipPrefab = dropsDown ? ChannelDropdownTemplate : ChannelDropupTemplate;
    // The marker has to follow the same choice as the prefab above. A list that drops down starts
    // at the selector's bottom edge, one that stands up starts at its top edge; changing one
    // without the other would lay the list over the selector.
    controller.m_tooltipPos =
        Kit::Place(Kit::Group(root, "Tooltip Position"), dropsDown ? Kit::At::Bottom : Kit::At::Top, {0, 0});
    // The label's own click would only repeat the current choice.
    Button& open = Kit::Pressable(root);
    // One press reaches two listeners, the controller here and the ChatChannelDropdown added
    // below, both on the same object and the same button.
    Kit::OnClick(open, controller, &ChatChannelDropdownController::OnClick);
    auto& dropdown = root.Add<ChatChannelDropdown>();
    Kit::OnClick(open, dropdown, &ChatChannelDropdown::OnClick);
    return controller;
}

// Makes one action of the message tooltip and hands the button's object back through the field
// reference, so the caller names the tooltip field to fill. The action is a method of the tooltip
// without arguments, so what it acts on must already be known to the tooltip when the button is
// pressed.
void AddActionButton(Object& panel, ChatMessageTooltip& tooltip, Ref<Object>& field, std::string name,
                     std::string textID, Color color, void (ChatMessageTooltip::*action)()) {
    Button& button = Kit::TextButton(panel, std::move(name), std::move(textID), color, 96);
    Kit::OnClick(button, tooltip, action);
    field = button.Owner();
}

void BuildMessageTooltip(Object& root) {
    auto& tooltip = root.Add<ChatMessageTooltip>();
    Object& panel = Kit::TooltipPanel(tooltip, 560);
    tooltip.m_textUsername = Kit::PlayerText(panel, "Name", {.size = Metrics::LargeText, .color = Palette::Ink});
    // The tooltip gets no reference to its translate button, but AddActionButton needs somewhere
    // to put one. This local takes it and is dropped at the end of the function, while the button
    // itself stays in the panel.
    Ref<Object> translate;
    AddActionButton(panel, tooltip, tooltip.m_buttonProfile, "Profile", "MI_PROFILE", Palette::Blue,
                    &ChatMessageTooltip::ShowProfile);
    AddActionButton(panel, tooltip, tooltip.m_buttonReply, "Reply", "MI_REPLY", Palette::Green,
                    &ChatMessageTooltip::Reply);
    AddActionButton(panel, tooltip, tooltip.m_buttonPrivate, "Private", "MI_PRIVATE_CHAT", Palette::Violet,
                    &ChatMessageTooltip::PrivateChat);
    AddActionButton(panel, tooltip, translate, "Translate", "MI_TRANSLATE", Palette::Blue,
                    &ChatMessageTooltip::Translate);
    AddActionButton(panel, tooltip, tooltip.m_buttonReport, "Report", "MI_REPORT", Palette::Orange,
                    &ChatMessageTooltip::Report);
    AddActionButton(panel, tooltip, tooltip.m_buttonBlock, "Block", "MI_BLOCK", Palette::Red,
                    &ChatMessageTooltip::Block);
    // The moderation button sits in a group of its own and the tooltip refers to the group, so
    // further moderator's buttons can be added here without a new field.
    Object& moderation = Kit::Group(panel, "Moderation");
    tooltip.m_moderationContent = moderation;
    Kit::OnClick(Kit::TextButton(moderation, "Moderate", "MI_MODERATE", Palette::Red, 96), tooltip,
                 &ChatMessageTooltip::OpenModeration);
}

const Template<ChatMessageTooltip> MessageTooltipTemplate("Chat Message Tooltip", BuildMessageTooltip);

// A message is a header with name and time above a bubble with the text. The highlight and the
// faint backing belong to the root, so they cover both parts.
void BuildMessageLabel(Object& root) {
    auto& label = root.Add<ChatMessageLabel>();
    root.Add<OverlayLayout>(Padding{});
    Object& column = Kit::Column(root, "Column", {.spacing = 4, .padding = {20, 8}});
    label.m_highlight =
        Kit::Hide(Kit::Stretch(Kit::Picture(root, "Highlight", Shapes::Rounded(20), Palette::Violet.WithAlpha(0.45f))));
    // The highlight is made after the column, so it is moved to the first place among the
    // children; otherwise it would lie over the text and not behind it.
    label.m_highlight->SetSiblingIndex(0);
    // Gives the whole label a backing without a visible tint: at alpha 0.001 it contributes about
    // 0.255 of 255, less than one step of an 8-bit colour.
    Kit::Backed(root, nullptr, Palette::Ink.WithAlpha(0.001f));

    Object& header = Kit::Row(column, "Header", {.spacing = 16});
    label.m_header = header;
    label.m_textUsername =
        Kit::PlayerText(header, "Name", {.size = 38, .color = Palette::White, .align = TextAlign::Left});
    Kit::FlexWidth(*label.m_textUsername);
    label.m_timeStampLabel = Kit::TimeStamp(header, "Time");
    // The name is built in white; these two colours are only stored on the label here, not
    // applied.
    label.m_defaultColor = Palette::Cyan;
    label.m_selfColor = Palette::Gold;

    Object& bubble = Kit::Stack(column, "Bubble", {24, 14});
    Kit::Backed(bubble, Shapes::Rounded(26), Palette::Surface);
    // The text is written by players, so markup is off and any tags in it appear as typed.
    // Wrapping lets a long message run over several lines.
    label.m_textMessage =
        Kit::PlayerText(bubble, "Text", {.size = 40, .align = TextAlign::Left, .wrap = true, .markup = false});
    label.m_tooltipPrefab = MessageTooltipTemplate;
}

// Typed by the base class although the function adds a ChatMessageLabel, because ChatMessages
// takes its label prefab by that base. The inbox hands over its own label in the same way.
const Template<ChatMessageLabelBase> MessageLabelTemplate("Chat Message Label", BuildMessageLabel);

// The lock, or the field and its send button.
ChatInputField& AddInput(Kit::Node parent, ChatMessages& messages) {
    Object& root = Kit::Stack(parent, "Input");
    auto& input = root.Add<ChatInputField>();
    // The link runs both ways: the input refers to the message list and the list to its input.
    // Both are set here, so a caller has nothing left to connect.
    input.m_messages = messages;
    messages.m_chatInputField = input;

    Object& unlocked = Kit::Row(root, "Unlocked", {.spacing = 16});
    // Both halves are built and neither is hidden here; the component holds a reference to each of
    // them.
    input.m_contentUnlocked = unlocked;
    input.m_inputField = Kit::TextField(unlocked, "Field", "MI_CHAT_PLACEHOLDER");
    // The same limit of 200 characters applies to the reason in the report dialog.
    input.m_inputField->m_characterLimit = 200;
    MarkupOff(*input.m_inputField);
    Kit::FlexWidth(*input.m_inputField);
    input.m_buttonSend = Kit::IconButton(unlocked, "Send", "ui/send", Palette::Green, SendSize);
    Kit::OnClick(*input.m_buttonSend, input, &ChatInputField::Send);

    Object& locked = Kit::Row(root, "Locked", {.spacing = 16, .padding = {24, 0}, .align = Align::Center});
    input.m_contentLocked = locked;
    // As high as the send button, 112 units, so that the input takes up much the same room whether
    // it is locked or not.
    Kit::Size(locked, -1, SendSize);
    Kit::Backed(locked, Shapes::Outlined(Palette::Surface, 28));
    Kit::Icon(locked, "Lock", "ui/lock", 56);
    input.m_textUnlock = Kit::Label(locked, "Text", "MI_CHAT_UNLOCK_AT_LEVEL", {.size = 38});
    return input;
}

// Children of the column stand from top to bottom in the order they are made: header, channel
// selector, community banner, messages, input. The selector must also come before the messages
// because they take a reference to it.
void BuildChatView(Object& root) {
    auto& view = Kit::FullScreen<ChatView>(root);
    Kit::HideTopBar(root);
    view.m_chatBG = Kit::Stretch(Kit::Picture(root, "Background", nullptr, Palette::BackgroundBottom)).Get<Image>();
    // This layout has no separate chat label; the title comes from the header below.
    view.m_chatLabel = nullptr;
    Object& column = Kit::Column(Kit::SafeArea(root), "Column", {.spacing = 20, .padding = {Metrics::Margin, 24}});
    Zarn::TextLocalizer& title = Kit::Header(column, "MI_CHAT");
    // Header returns only its title, so the row is reached through the title's parent.
    Object& header = *title.Owner().Parent();
    // Removes the last child of the header so that the settings button can take its place. It
    // relies on Header adding that child last: a child appended there later would be the one
    // removed. The removal happens at once, before the new button joins the row.
    header.Child(header.ChildCount() - 1).DestroyNow();
    Kit::OnClick(Kit::IconButton(header, "Settings", "ui/settings", Palette::Violet, 112), view,
                 &ChatView::OpenChatMenu);

    view.m_chatChannelDropdown = AddChannelSelector(column, -1, true);

    Object& banner = Kit::Row(column, "Community", {.spacing = 16, .padding = {24, 12}});
    // The view refers to the whole row, so the text, the join button and the close button can be
    // hidden together.
    view.m_discordCTAContent = banner;
    Kit::Backed(banner, Shapes::Outlined(Palette::Blue, 24));
    Kit::FlexWidth(Kit::Label(banner, "Text", "MI_CHAT_COMMUNITY", {.size = 36, .wrap = true}));
    Kit::OnClick(Kit::TextButton(banner, "Join", "MI_JOIN_COMMUNITY", Palette::Green, 88), view,
                 &ChatView::OpenCommunity);
    Kit::OnClick(Kit::IconButton(banner, "Hide", "ui/close", Palette::Red, 72), view, &ChatView::HideDiscordBanner);

    ScrollView& list = Kit::List(column, "Messages", {.spacing = 6});
    // Added to the object that carries the scroll view, beside ChatMessages, and pointed at that
    // same scroll view.
    list.Owner().Add<ChatStickToNewest>().m_scrollView = list;
    auto& messages = list.Owner().Add<ChatMessages>();
    // The rows belong in the scrolled content. The empty notice and the spinner below are children
    // of the list itself, so they stay centred and do not count as rows in its layout.
    messages.m_content = list.Content().Owner();
    messages.m_messageLabel = MessageLabelTemplate;
    messages.m_channelSelector = view.m_chatChannelDropdown;
    messages.m_noMessagesContent = Kit::Place(
        Kit::Label(list, "Empty", "MI_CHAT_NO_MESSAGES", {.color = Palette::Muted}), Kit::At::Center, {800, 120});
    messages.m_waitingContent = Kit::Place(Kit::Spinner(list, "Waiting", 96), Kit::At::Center, {96, 96});
    view.m_chatMessages = messages;
    // The returned input is not needed, as AddInput has already tied it to the messages.
    AddInput(column, messages);
}

// One line of the chat bar, plain text at a fixed height of 44 units and without wrapping asked
// for, so every line takes the same room.
void BuildBarMessage(Object& root) {
    auto& line = root.Add<ChatBarMessage>();
    line.m_text = Kit::PlayerText(root, "Text", {.size = 32, .align = TextAlign::Left, .markup = false});
    Kit::Size(root, -1, 44);
}

const Template<ChatBarMessage> BarMessageTemplate("Chat Bar Message", BuildBarMessage);

// Sets both the height of the strip and the value held by ChatBarHeight. Keep them on this one
// constant, or whatever goes by that component would no longer match the strip that is drawn.
constexpr int ChatBarHeightUnits = 150;

void BuildChatBar(Object& root) {
    Kit::Stretch(root);
    Object& area = Kit::SafeArea(root, "Chat Bar Area");
    area.Get<Zarn::UISafeArea>().m_ignoreBorder = true;
    Object& strip = Kit::DockBottom(Kit::Row(area, "Strip", {.spacing = 16, .padding = {20, 10}}), ChatBarHeightUnits);
    // Opaque, so that nothing of the screen above shows through at the foot.
    Kit::Backed(strip, nullptr, Palette::Ink);
    auto& bar = root.Add<ChatBar>();
    root.Add<ChatBarHeight>().m_height = ChatBarHeightUnits;

    Object& selector = Kit::Column(strip, "Selector", {.spacing = 4});
    // The bar stands at the foot of the screen, so its list has to open upwards, hence false.
    bar.m_channelSelector = AddChannelSelector(selector, 96, false);
    // The narrow selector shows the icon alone. Only the name's object is switched off; the label
    // keeps a valid reference to it.
    bar.m_channelSelector->m_selectedChannelLabel->m_textName->Owner().SetActive(false);
    // The same icon object as the selected label's, not a second one, so the bar and the label
    // both refer to a single picture.
    bar.m_channelIcon = bar.m_channelSelector->m_selectedChannelLabel->m_icon;

    Object& open = Kit::FlexWidth(Kit::Group(strip, "Open"));
    // The press area is the group that holds the lines, so the space beside a short message opens
    // the chat as well.
    Kit::OnClick(Kit::Pressable(open), open.Add<ChatButton>(), &ChatButton::OnClick);
    // The lines can be taller than the strip: three of 44 with two gaps of 4 make 140 units, while
    // 150 less a padding of 10 above and below leaves 130. They therefore sit in scrolled content.
    bar.m_scrollRect = Kit::MakeScrolling(Kit::Stretch(Kit::Group(open, "Lines")).Add<ScrollView>());
    Object& lines = bar.m_scrollRect->Content().Owner();
    lines.Add<ColumnLayout>(LineOptions{.spacing = 4});
    bar.m_messages = lines;
    bar.m_messagePrefab = BarMessageTemplate;
    // The lines are made in advance and switched off, so the bar starts without blank lines. The
    // labels are kept in creation order, which is also their order from top to bottom.
    for (int i = 0; i < 3; ++i) {
        bar.m_messageLabels.emplace_back(BarMessageTemplate.Instantiate(lines));
        bar.m_messageLabels.back()->Owner().SetActive(false);
    }
    Kit::Icon(strip, "Chat", "ui/chat", 80);
}

// Moderation and reports.

void BuildModerationView(Object& root) {
    // The captions are plain English given as values, not text IDs, so they do not pass through
    // localisation.
    auto& view = Kit::Dialog<ChatModerationView>(root);
    Object& panel = Kit::DialogPanel(root);
    Kit::Value(panel, "Title", {.size = Metrics::TitleText, .outline = true}, "Moderation");
    view.m_textUserName = Kit::PlayerText(panel, "User", {.color = Palette::Ink, .wrap = true, .markup = false});
    view.m_textMessage =
        Kit::PlayerText(panel, "Message", {.size = 36, .color = Palette::Ink, .wrap = true, .markup = false});
    // The name serves as both object name and caption, so it is passed on twice and must not be
    // moved. Capturing by reference is fine because the lambda is used only within this function;
    // the button keeps the view and the method, not the lambda.
    const auto action = [&](std::string name, void (ChatModerationView::*method)(), Color color) {
        Button& button = Kit::ButtonFrame(panel, name, color, 100);
        Kit::Value(button, "Text", {.size = 38, .outline = true}, name);
        Kit::OnClick(button, view, method);
    };
    action("Remove message", &ChatModerationView::RemoveMessage, Palette::Orange);
    action("Remove all messages", &ChatModerationView::RemoveMessages, Palette::Orange);
    // The length of a ban is fixed by the method chosen, as the handlers take no argument. Another
    // length needs another method.
    action("Chat ban 1 day", &ChatModerationView::ChatBanOneDay, Palette::Red);
    action("Chat ban 1 week", &ChatModerationView::ChatBanOneWeek, Palette::Red);
    action("Chat ban permanently", &ChatModerationView::ChatBanPermanent, Palette::Red);
    action("Ban account", &ChatModerationView::BanPermanent, Palette::Red);
    Kit::CloseButton(panel);
}

void BuildReportView(Object& root) {
    auto& view = Kit::Dialog<ChatReportView>(root);
    Object& panel = Kit::DialogPanel(root);
    view.m_textTitle = Kit::Heading(panel, "Title", "MI_REPORT_USER");
    // Heading returns a localizer, so markup is switched off on the text beneath it.
    view.m_textTitle->GetText().SetMarkup(false);
    Kit::Body(panel, "Body", "MI_REPORT_USER_DESC");
    view.m_inputField = Kit::TextField(panel, "Reason", "MI_REPORT_REASON");
    view.m_inputField->m_characterLimit = 200;
    MarkupOff(*view.m_inputField);
    // Runs on each change of the text, not only when editing ends, so the view can follow the
    // reason while it is being typed.
    view.m_inputField->OnValueChanged.Subscribe(&view, &ChatReportView::OnInput);
    Button& send = Kit::TextButton(panel, "Send Report", "MI_REPORT", Palette::Orange);
    // The group sits on the button's own object, so its frame and caption can be treated as one
    // through a single reference.
    view.m_buttonCanvasGroup = send.Owner().Add<CanvasGroup>();
    Kit::OnClick(send, view, &ChatReportView::Report);
    Kit::CloseButton(panel);
}

// The dialog holds nothing but the way to the blocked users, so the component has no fields to
// fill here.
void BuildSettingsView(Object& root) {
    auto& view = Kit::Dialog<ChatSettingsView>(root);
    Object& panel = Kit::DialogPanel(root);
    Kit::Heading(panel, "Title", "MI_CHAT_SETTINGS");
    Kit::OnClick(Kit::TextButton(panel, "Blocked", "MI_BLOCKED_USERS", Palette::Violet), view,
                 &ChatSettingsView::ShowBlockedUsers);
    Kit::CloseButton(panel);
}

void BuildBlockedUserLabel(Object& root) {
    auto& label = root.Add<ChatBlockedUserLabel>();
    root.Add<OverlayLayout>(Padding{});
    Object& row = Kit::Well(root, "Row", Palette::Shade, {.spacing = 16, .padding = {24, 12}});
    // A blocked player's name is shown as it stands, with markup off like the other text that
    // players write.
    label.m_textUsername =
        Kit::PlayerText(row, "Name", {.color = Palette::Ink, .align = TextAlign::Left, .markup = false});
    Kit::FlexWidth(*label.m_textUsername);
    Kit::OnClick(Kit::TextButton(row, "Unblock", "MI_UNBLOCK", Palette::Green, 88), label,
                 &ChatBlockedUserLabel::Unblock);
}

const Template<ChatBlockedUserLabel> BlockedUserLabelTemplate("Blocked User Label", BuildBlockedUserLabel);

void BuildBlockedUsersView(Object& root) {
    auto& view = Kit::Dialog<ChatBlockedUsersView>(root);
    Object& panel = Kit::DialogPanel(root);
    Kit::Heading(panel, "Title", "MI_BLOCKED_USERS");
    view.m_noEntriesContent = Kit::Body(panel, "Empty", "MI_NO_BLOCKED_USERS").Owner();
    // The players go into a plain column and not a scroll view, so the panel has to make room for
    // all the rows. The notice for an empty list comes before it and therefore stands above.
    view.m_labelParent = Kit::Column(panel, "Players", {.spacing = 12});
    view.m_blockedUserLabel = BlockedUserLabelTemplate;
    Kit::CloseButton(panel);
}

// The inbox.

void BuildInboxLabel(Object& root) {
    // A card has a head, a body that folds, the rewards and a row of tool buttons. The label
    // refers to each part separately, since a message need not use them all.
    auto& label = root.Add<InboxMessageLabel>();
    root.Add<OverlayLayout>(Padding{});
    Object& card = Kit::Panel(root, "Card", Palette::Paper, {.spacing = 12, .padding = {32, 20}});

    Object& head = Kit::Row(card, "Head", {.spacing = 16});
    // Only the head folds and unfolds the message, so a press on the claim button or on a tool
    // button does not also toggle the body.
    Kit::OnClick(Kit::Pressable(head), label, &InboxMessageLabel::ToggleExpand);
    label.m_textTitle = Kit::Label(head, "Title", "", {.size = 42, .color = Palette::Ink, .align = TextAlign::Left});
    Kit::FlexWidth(*label.m_textTitle);
    label.m_timeStamp = Kit::TimeStamp(head, "Time", {.size = 30, .color = Palette::Grey});
    label.m_notificationBadge = Kit::Badge(card, {}, {-8, 8});
    label.m_notificationBadge->Owner().SetName("Unread");
    // The corner radius of 16 is half the side of 32, so the square comes out as a round dot.
    Kit::Size(Kit::Picture(*label.m_notificationBadge, "Dot", Shapes::Rounded(16), Palette::Red), 32, 32);

    Object& body = Kit::Column(card, "Body", {.spacing = 8});
    label.m_bodyContent = body;
    label.m_bodyRect = body.GetRect();
    // The column may already carry a layout element, so an existing one is reused; a second would
    // compete with it over the body's size.
    label.m_bodyLayout = body.GetOrAdd<LayoutElement>();
    label.m_textBody = Kit::Body(body, "Text");
    // A whole style is passed, so fields not named here take their defaults and do not keep what
    // Body chose. MarkupOff shows the other way, copying the style first.
    label.m_textBody->GetText().SetStyle({.size = 38, .align = TextAlign::Left, .wrap = true});
    // A message starts folded. Hiding comes after the references are taken, and they stay valid
    // while the body is hidden.
    Kit::Hide(body);

    Object& rewards = Kit::Column(card, "Rewards", {.spacing = 12, .align = Align::Center});
    label.m_rewardContent = rewards;
    label.m_rewardCanvasGroup = rewards.Add<CanvasGroup>();
    label.m_rewardParent = Kit::Size(Kit::Row(rewards, "Items", {.spacing = 12, .align = Align::Center}), -1, 180);
    Button& claim = Kit::TextButton(rewards, "Claim", "MI_CLAIM", Palette::Green, 100);
    Kit::OnClick(claim, label, &InboxMessageLabel::ClaimReward);
    label.m_buttonClaim = claim.Owner();
    // Stands in the same column as the claim button and starts hidden, so a new card shows the
    // button and not both.
    label.m_contentClaimed =
        Kit::Hide(Kit::Label(rewards, "Claimed", "MI_CLAIMED", {.color = Palette::Green, .outline = true}));

    Object& toolbar = Kit::Row(card, "Tool Bar", {.spacing = 12});
    label.m_toolBar = toolbar;
    // The same row in two roles: the part of the card that can be shown or hidden, and the parent
    // of the buttons made from the template below.
    label.m_buttonParent = toolbar;
    label.m_customizableButton = DialogButtonTemplate;
}

const Template<ChatMessageLabelBase> InboxLabelTemplate("Inbox Message Label", BuildInboxLabel);

// Builds one of the inbox's two lists. Unlike the chat's, its ChatMessages gets neither a channel
// selector nor an input field; the group ID takes their place in telling the lists apart.
void AddInboxList(Object& page, std::string groupID, std::string emptyID, float share) {
    // Room at the top for the unread dot, which stands out over its card's corner.
    ScrollView& list = Kit::List(page, groupID + " List", {.spacing = 16, .padding = {0, 12, 0, 0}});
    // The share is a weight, not a size: with 2 and 1, spare height of 900 units would be split
    // into 600 and 300.
    Kit::FlexHeight(list.Owner(), share);
    auto& messages = list.Owner().Add<ChatMessages>();
    messages.m_content = list.Content().Owner();
    messages.m_messageLabel = InboxLabelTemplate;
    // Moved only here because the list's name above is still made from it; moving it earlier would
    // leave that name without its group.
    messages.m_groupTextID = std::move(groupID);
    messages.m_noMessagesContent = Kit::Place(Kit::Label(list, "Empty", std::move(emptyID), {.color = Palette::Muted}),
                                              Kit::At::Center, {800, 120});
    messages.m_waitingContent = Kit::Place(Kit::Spinner(list, "Waiting", 96), Kit::At::Center, {96, 96});
}

void BuildInboxView(Object& root) {
    Kit::FullScreen<InboxView>(root);
    Kit::HideTopBar(root);
    Kit::Background(root);
    Object& column = Kit::Column(Kit::SafeArea(root), "Column", {.spacing = 16, .padding = {Metrics::Margin, 24}});
    Kit::Header(column, "MI_INBOX");
    // The heading uses the same ID as the list below it, so the two must be changed together.
    Kit::Heading(column, "Personal Heading", "INBOX_PERSONAL").GetText().SetColor(Palette::Gold);
    // The player's own mail, with its rewards and invitations, takes the larger part.
    AddInboxList(column, "INBOX_PERSONAL", "MI_INBOX_EMPTY", 2);
    Kit::Heading(column, "Public Heading", "INBOX_PUBLIC").GetText().SetColor(Palette::Gold);
    AddInboxList(column, "INBOX_PUBLIC", "MI_INBOX_EMPTY", 1);
}

} // namespace

// A const at namespace scope is private to its source file by default; these are visible elsewhere
// only because the included header declares them extern. A new template needs a declaration there
// too.
const Template<ChatView> ChatViewTemplate("Chat View", BuildChatView);
// Has no component type and is not registered below: the bar is a strip placed on another screen,
// not a view that a manager opens.
const Template<> ChatBarTemplate("Chat Bar", BuildChatBar);
const Template<ChatModerationView> ChatModerationViewTemplate("Chat Moderation View", BuildModerationView);
const Template<ChatReportView> ChatReportViewTemplate("Chat Report View", BuildReportView);
const Template<ChatSettingsView> ChatSettingsViewTemplate("Chat Settings View", BuildSettingsView);
const Template<ChatBlockedUsersView> ChatBlockedUsersViewTemplate("Chat Blocked Users View", BuildBlockedUsersView);
const Template<InboxView> InboxViewTemplate("Inbox View", BuildInboxView);

// The templates are static objects spread over two source files, and the language sets no order
// between files for building them. Call this once the program is running, not from another static
// initialiser. A view added to the chat needs its line here as well.
void AddChatViews(Zarn::ViewManager& layer) {
    layer.Register(ChatViewTemplate);
    layer.Register(ChatModerationViewTemplate);
    layer.Register(ChatReportViewTemplate);
    layer.Register(ChatSettingsViewTemplate);
    layer.Register(ChatBlockedUsersViewTemplate);
    layer.Register(InboxViewTemplate);
    layer.Register(DebugViewTemplate);
}

namespace Kit {

Button& ChatButtonIcon(Node parent, float size) {
    Button& button = IconButton(parent, "Chat", "ui/chat", Palette::Blue, size);
    // The component that opens the chat lives on the button's own object, so it goes when the
    // button does and callers need only place what is returned.
    OnClick(button, button.Owner().Add<ChatButton>(), &ChatButton::OnClick);
    return button;
}

Button& InboxButton(Node parent, float size) {
    Button& button = IconButton(parent, "Inbox", "ui/inbox", Palette::Violet, size);
    OnClick(button, button.Owner().Add<ButtonInbox>(), &ButtonInbox::OnClick);
    // The badge is a child of the button, so it moves with it wherever the caller puts it.
    Badge(button, {"inbox"}, {0, 0});
    return button;
}

} // namespace Kit
