/*
 * Runs the parts around the message list: the channel selector, the full chat view and the bar
 * with the latest messages. ChatChannelDropdownController holds the chosen group; a click on a
 * channel in its list ends in Select, which stores the choice and raises OnChannelSelected, and
 * ChatView and ChatBar both react to that. ChatBar also follows the Chats events and writes
 * messages into a fixed set of labels that it reuses in a ring. ChatView hides the bar object
 * while it is enabled, and ChatBarHeight reserves a border of the safe area.
 */
#include "game/ui/social/chat/chat_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/systems/instance_system.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/social/chat/chat_actions.h"
#include "game/ui/social/chat/chat_messages.h"
#include "game/ui/startup/connection_error_dialog.h"
#include "platform/browser.h"
#include "platform/preferences.h"
#include "zarn/data/framework_rows.h"
#include "zarn/net/services/settings.h"
#include "zarn/ui/layout/safe_area.h"

namespace {

// The plain colour serves both for no group and for a group whose row has no colour.
Color BackgroundOf(const Shared<ChatGroup>& group) {
    constexpr Color Plain = Color::Hex(0x2a2060);
    return group && group->Data->BGColor ? *group->Data->BGColor : Plain;
}

} // namespace

void ChatChannelLabel::Prepare(const Shared<ChatGroup>& chat, Action onClick) {
    m_textName->SetText(chat->Name());
    m_icon->SetSprite(chat->Data->Icon);
    if (m_notification) {
        m_notification->SetPath({chat->NotificationPath()});
    }
    m_onClick = std::move(onClick);
}

void ChatChannelLabel::OnClick() {
    // The action can be empty: the controller prepares its own label for the selected channel with
    // none.
    if (m_onClick) {
        m_onClick();
    }
}

void ChatChannelDropdownTooltip::Prepare(const std::vector<Shared<ChatGroup>>& chats,
                                         ChatChannelDropdownController& controller) {
    // Goes through a copy, since DestroyNow may change the list of children during the loop. Only
    // children with a channel label are removed, so that other objects under the same parent stay.
    for (Object* child : std::vector(m_labelParent->Children())) {
        if (child->Find<ChatChannelLabel>()) {
            child->DestroyNow();
        }
    }
    for (const Shared<ChatGroup>& group : chats) {
        ChatChannelLabel& label = m_labelPrefab.Instantiate(*m_labelParent);
        label.Owner().SetName(fmt::format("Channel ({})", group->Data->IDText));
        // The controller is held as a Ref and checked at the click, since it may be gone while the
        // list is still open. The list is removed after a choice in either case.
        label.Prepare(group, [this, controller = Ref(controller), group] {
            if (controller) {
                controller->Select(group);
            }
            Remove();
        });
    }
}

// Groups are looked up by id each time, so that the result is the object that Chats holds now and
// not an older one. This neither stores the choice nor raises the signal; Select does both.
Shared<ChatGroup> ChatChannelDropdownController::SelectedGroup() {
    const auto& groups = Chats::Instance->Groups();
    if (m_selectedGroup) {
        if (Shared<ChatGroup> stored = groups.Find(m_selectedGroup->GroupID())) {
            return m_selectedGroup = stored;
        }
    }
    if (const auto setting = GameData::Config->SettingsSelectedChatGroup) {
        if (Shared<ChatGroup> stored = groups.Find(Zarn::Settings::Instance->Get(setting->ID))) {
            return m_selectedGroup = stored;
        }
    }
    m_selectedGroup = groups.FindFirst([](const ChatGroup& group) { return group.Data == ChatGroupRow::ChatGlobal; });
    return m_selectedGroup;
}

void ChatChannelDropdownController::Select(const Shared<ChatGroup>& group) {
    if (!group) {
        return;
    }
    if (const auto setting = GameData::Config->SettingsSelectedChatGroup) {
        Zarn::Settings::Instance->Set(setting->ID, group->GroupID(), true);
    }
    if (m_selectedChannelLabel) {
        m_selectedChannelLabel->Prepare(group, nullptr);
    }
    // Set before the signal, so that a listener that asks for SelectedGroup gets the new one. The
    // signal is raised for an unchanged group too, and ChatMessages::Prepare calls Select again
    // from inside it, so listeners have to compare with the group they show or bear a repeat.
    m_selectedGroup = group;
    OnChannelSelected.Raise(group);
}

void ChatChannelDropdownController::Refresh() {
    // Copied first, because SelectedGroup overwrites m_selectedGroup. If no group is left, Select
    // ignores the empty result and no signal is raised.
    const Shared<ChatGroup> previous = m_selectedGroup;
    const Shared<ChatGroup> resolved = SelectedGroup();
    if (resolved != previous) {
        Select(resolved);
    }
}

void ChatChannelDropdownController::OnClick() {
    auto& tooltip = m_dropdownTooltipPrefab.Instantiate(Owner());
    tooltip.Prepare(ListedGroups(), *this);
    tooltip.Show(m_tooltipPos ? m_tooltipPos->Position() : Owner().Position());
}

std::vector<Shared<ChatGroup>> ChatChannelDropdownController::ListedGroups() {
    std::vector<Shared<ChatGroup>> listed;
    for (const Shared<ChatGroup>& group : Chats::Instance->Groups()) {
        // Groups without an order are left out, which also lets the sort below read Order
        // unchecked.
        if (group->Data->Order) {
            listed.push_back(group);
        }
    }
    // The order number decides first, so unseen messages lift a group only among those with the
    // same number. An unseen "B" and a seen "A", both with order 2, come out as B, A, and a seen
    // "C" with order 1 still stands before them.
    std::ranges::stable_sort(listed, [](const Shared<ChatGroup>& a, const Shared<ChatGroup>& b) {
        if (*a->Data->Order != *b->Data->Order) {
            return *a->Data->Order < *b->Data->Order;
        }
        const bool aUnseen = a->UnseenMessageCount() != 0;
        const bool bUnseen = b->UnseenMessageCount() != 0;
        if (aUnseen != bUnseen) {
            return aUnseen;
        }
        return a->Name() < b->Name();
    });
    return listed;
}

bool ChatView::ShowDiscordBanner() {
    // A preference that was never stored counts as 1, so the banner shows until HideDiscordBanner
    // stores 0.
    return Preferences::Current().Get<int>(BannerPreference).value_or(1) == 1;
}

void ChatView::SetShowDiscordBanner(bool show) {
    Preferences::Current().Set(BannerPreference, show ? 1 : 0);
}

void ChatView::OpenChatMenu() {
    Open<ChatSettingsView>();
}

void ChatView::HideDiscordBanner() {
    SetShowDiscordBanner(false);
    m_discordCTAContent->SetActive(false);
}

void ChatView::OpenCommunity() {
    Browser::Open(GameData::Config->DiscordURL);
}

void ChatView::OnEnable() {
    Observe(Chats::OnError, &ChatView::OnError);
    Observe(m_chatChannelDropdown->OnChannelSelected, &ChatView::OnChannelSelected);
    // The config can switch the banner off for everyone; the preference does so for this player.
    m_discordCTAContent->SetActive(GameData::Config->ShowDiscordCTAInChat && ShowDiscordBanner());
    if (m_chatBar) {
        m_chatBar->SetActive(false);
    }
    // Covers a group that the list took before this view was observing; a later choice comes
    // through OnChannelSelected. An empty group gives the plain colour.
    Colour(m_chatMessages->Group());
}

void ChatView::OnDisable() {
    if (m_chatBar) {
        m_chatBar->SetActive(true);
    }
}

// Only a block and a ban open a dialog; other errors are passed over in silence.
void ChatView::OnError(const Protocol::ChatError& error) {
    using Error = Protocol::ChatError::ErrorType;
    std::string title;
    std::string body;
    switch (error.Error) {
    case Error::Blocked:
        title = "MI_ERROR";
        body = "MI_USER_BLOCKED";
        break;
    case Error::Banned:
        title = "MI_BANNED";
        body = error.Message.value_or("");
        // Catches both a missing message and an empty one, so that the dialog has a body.
        if (body.empty()) {
            body = "MI_ACCESS_DENIED_BODY";
        }
        break;
    default: return;
    }
    auto& dialog = ConnectionErrorDialog::Create(std::move(title), std::move(body), error.EndTime, false);
    dialog.AddButton(
        "MI_OK", [dialog = Ref(dialog)] { dialog->Close(); }, CustomizableButton::Color::Orange);
    dialog.Show();
}

void ChatView::OnChannelSelected(const Shared<ChatGroup>& group) {
    Colour(group);
}

void ChatView::Colour(const Shared<ChatGroup>& group) {
    m_chatBG->SetColor(BackgroundOf(group));
}

void ChatButton::OnClick() {
    Zarn::View::Open<ChatView>();
}

void ChatBarMessage::Prepare(const Protocol::ChatMessage& msg) {
    m_text->SetText(msg.UserName.value_or("") + ": " + msg.Message.value_or(""));
}

// Takes the group and its icon but leaves the lines alone, so callers follow it with
// RefreshMessages. A history asked for here comes back through OnGroupChanged, which fills the
// lines.
void ChatBar::RefreshGroup() {
    m_group = m_channelSelector->SelectedGroup();
    if (!m_group) {
        return;
    }
    m_channelIcon->SetSprite(m_group->Data->Icon);
    if (!m_group->HistoryFetched) {
        Chats::Instance->GetChatHistory(*m_group);
    }
}

void ChatBar::RefreshMessages() {
    if (!m_group) {
        return;
    }
    // The ring starts over with all its labels hidden, so that the messages below fill it from the
    // first label.
    m_currentIndex = 0;
    for (const Ref<ChatBarMessage>& label : m_messageLabels) {
        label->Owner().SetActive(false);
    }
    const Chats::MessageList messages = Chats::Instance->FilteredMessages(*m_group);
    // The minimum keeps the subtraction below from going under zero: of 5 messages those at 3 and
    // 4 are shown, of 1 the one at 0, and of none the loop does not run.
    const size_t shown = std::min<size_t>(2, messages.size());
    for (size_t i = messages.size() - shown; i < messages.size(); ++i) {
        AddMessage(*messages[i], false);
    }
}

void ChatBar::AddMessage(const Protocol::ChatMessage& msg, bool animate) {
    // Without labels there is nothing to write to, and the modulo below would divide by zero.
    if (m_messageLabels.empty()) {
        return;
    }
    ChatBarMessage& label = *m_messageLabels[m_currentIndex];
    label.Prepare(msg);
    // A reused label still stands at its old place among its siblings, so it is moved to the end
    // to keep the lines in order of time. With three labels the index runs 0, 1, 2, 0, and the
    // fourth message takes over the label of the first.
    label.Owner().MoveToLast();
    label.Owner().SetActive(true);
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_messageLabels.size());
    // Slides the bar to its end over 0.2 seconds. A message that comes during a slide starts no
    // second one.
    if (animate && m_tween.IsDone() && m_scrollRect) {
        m_tween = Tween::Value(this, 1.0f, 0.0f, {.duration = 0.2f},
                               [this](float value) { m_scrollRect->SetNormalizedPosition(1, value); });
    }
}

void ChatBar::OnEnable() {
    // Observed before the first refresh, which may ask for a history that is answered through
    // OnHistory.
    Observe(InstanceSystem::OnInstanceJoined, &ChatBar::OnJoined);
    Observe(Chats::OnHistory, &ChatBar::OnGroupChanged);
    Observe(Chats::OnMessage, &ChatBar::OnMessage);
    Observe(Chats::OnMessageRemoved, &ChatBar::OnMessageRemoved);
    Observe(Chats::OnPlayerBlocked, &ChatBar::OnBlockChanged);
    Observe(Chats::OnPlayerUnblocked, &ChatBar::OnBlockChanged);
    Observe(Chats::OnRemoveGroup, &ChatBar::OnRemoveGroup);
    Observe(m_channelSelector->OnChannelSelected, &ChatBar::OnChannelSelected);
    RefreshGroup();
    RefreshMessages();
}

void ChatBar::OnDisable() {
    m_tween.Complete();
}

void ChatBar::OnJoined() {
    RefreshGroup();
    RefreshMessages();
}

void ChatBar::OnGroupChanged(const Shared<ChatGroup>& group) {
    if (group == m_group) {
        RefreshMessages();
    }
}

void ChatBar::OnMessage(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg) {
    if (group == m_group) {
        // Adds just this line, since a refresh would reset the ring and show no slide.
        AddMessage(*msg, true);
        Chats::Instance->SetSeen(m_group, *msg);
    }
}

void ChatBar::OnMessageRemoved(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>&) {
    OnGroupChanged(group);
}

void ChatBar::OnBlockChanged(int) {
    RefreshMessages();
}

void ChatBar::OnRemoveGroup(const Shared<ChatGroup>& group) {
    if (group == m_group) {
        // A replacement comes back through OnChannelSelected, which then refills the lines.
        m_channelSelector->Refresh();
    }
}

void ChatBar::OnChannelSelected(const Shared<ChatGroup>& group) {
    // Select also raises for the group already shown, and the lines then stay as they are.
    if (group != m_group) {
        m_group = group;
        RefreshMessages();
    }
}

void ChatBarHeight::ApplyMargin() {
    Zarn::UISafeArea::SetBorders({0, 0, 0, static_cast<float>(m_height)});
}

void ChatBarHeight::OnValidate() {
    // Without this check, a change to a disabled component would take back the space that
    // OnDisable has given up.
    if (IsActiveAndEnabled()) {
        ApplyMargin();
    }
}

void ChatBarHeight::OnDisable() {
    // Clears all four borders, as ApplyMargin sets all four.
    Zarn::UISafeArea::SetBorders({0, 0, 0, 0});
}
