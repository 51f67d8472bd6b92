/*
 * Carries out what a player can do about a chat message and its sender, from replying to blocking,
 * and what a moderator can do on top. The tooltip holds the message and its group and hands both
 * to the report and moderation views it opens. Player actions go through Chats, while moderation
 * requests are sent directly with Tell. The list of blocked players is drawn from Chats and
 * follows its events.
 */
#include "game/ui/social/chat/chat_actions.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/systems/account.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/social/chat/chat_messages.h"
#include "game/ui/social/profile/profile_view.h"
#include "platform/browser.h"
#include "platform/encoding.h"
#include "platform/text/culture.h"
#include "platform/text/format.h"
#include "zarn/data/localization.h"
#include "zarn/data/text_localizer.h"

namespace {

constexpr const char* BanReason = "Reason: Chat behavior";

// Without a loaded profile, every message counts as someone else's.
bool IsOwn(const Protocol::ChatMessage& msg) {
    const auto profile = Account::Instance->Profile();
    return profile && profile->UserID == msg.UserID;
}

} // namespace

std::string TranslationAddress(std::string_view page, std::string_view text) {
    // Only the text is encoded: "a&b" becomes text=a%26b and stays one value. The page is used as
    // it is and must not have a query of its own, because the "?" is added here.
    return std::string(page) + "?sl=auto&tl=en&text=" + Encoding::PercentEncode(text) + "&op=translate";
}

void ChatMessageTooltip::Prepare(ChatMessages& messages, const Shared<ChatGroup>& group,
                                 const Shared<Protocol::ChatMessage>& msg) {
    m_messages = messages;
    m_group = group;
    m_msg = msg;
    // The profile and private chat buttons are not touched here, so they do not depend on who
    // wrote the message.
    const bool other = !IsOwn(*msg);
    m_buttonReport->SetActive(other);
    m_buttonBlock->SetActive(other);
    m_buttonReply->SetActive(other);
    // Needs both someone else's message and the permission, so moderators do not get the tools on
    // their own messages.
    m_moderationContent->SetActive(other &&
                                   HasFlag(Account::Instance->Permissions(), Protocol::Permissions::ChatModeration));
    m_textUsername->SetText(msg->UserName.value_or(""));
}

void ChatMessageTooltip::ShowProfile() {
    ProfileView::Open(m_msg->UserID);
}

void ChatMessageTooltip::Reply() {
    if (m_messages) {
        m_messages->Reply(*m_msg);
    }
    Remove();
}

void ChatMessageTooltip::PrivateChat() {
    Remove();
    // A private chat that exists already is shown in the message list at once. Otherwise it is
    // only requested, and the list stays on its current group.
    if (const Shared<ChatGroup> group = Chats::Instance->TryGetPrivateChat(m_msg->UserID)) {
        if (m_messages) {
            m_messages->Prepare(group);
        }
    } else {
        Chats::Instance->OpenPrivateChat(m_msg->UserID);
    }
}

void ChatMessageTooltip::Report() {
    Zarn::View::Open<ChatReportView>(m_group, m_msg);
}

// The name is the player's own text, so the title shows it without markup.
void ChatMessageTooltip::Block() {
    // The button's action keeps just the ID, not the tooltip, so it works even if the tooltip is
    // gone by then.
    const int userID = m_msg->UserID;
    const std::string title =
        Formatting::Format(Zarn::Localization::Get("MI_BLOCK_USER"), m_msg->UserName.value_or(""));
    auto& dialog = GenericDialog::Create(title, "MI_BLOCK_USER_DESC", false, "Views");
    dialog.m_textTitle->SetMarkup(false);
    // The dialog exists before its buttons, so their actions can hold this reference and close it.
    const Ref<GenericDialog> shown(dialog);
    dialog.AddButton(
        "MI_CANCEL", [shown] { shown->Close(); }, CustomizableButton::Color::Orange);
    dialog.AddButton(
        "MI_BLOCK",
        [shown, userID] {
            Chats::Instance->BlockPlayer(userID);
            shown->Close();
        },
        CustomizableButton::Color::Red);
    // Names the last child, which is the button just added. This must stay after the second
    // AddButton, or Cancel would get the name.
    dialog.m_buttonParent->Children().back()->SetName("Confirm Block");
    dialog.Show();
}

void ChatMessageTooltip::OpenModeration() {
    Zarn::View::Open<ChatModerationView>(m_group, m_msg);
}

void ChatMessageTooltip::Translate() {
    Browser::Open(TranslationAddress(GameData::Config->ChatTranslationURL, m_msg->Message.value_or("")));
}

void ChatModerationView::Prepare(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg) {
    m_group = group;
    m_msg = msg;
    m_textUserName->SetText(fmt::format("User: {} ({})", msg->UserName.value_or(""), msg->UserID));
    m_textMessage->SetText("Message: " + msg->Message.value_or(""));
}

void ChatModerationView::RemoveMessage() {
    // Sent at once, unlike the other tools, which ask for confirmation first.
    Tell(Protocol::ModerationRemoveChatMessage{.GroupID = m_group->GroupID(), .MessageID = m_msg->MessageID});
}

void ChatModerationView::RemoveMessages() {
    // Carries the sender's ID alone, without a group or message.
    Confirm("Remove all chat messages?", "Remove", Protocol::ModerationRemoveChatMessages{.UserID = m_msg->UserID});
}

void ChatModerationView::ChatBanOneDay() {
    Confirm("Ban player from using chat for 1 day?", "Ban", ChatBan(TimeSpan{TimeSpan::TicksPerDay}));
}

void ChatModerationView::ChatBanOneWeek() {
    Confirm("Ban player from using chat for 1 week?", "Ban", ChatBan(TimeSpan{7 * TimeSpan::TicksPerDay}));
}

void ChatModerationView::ChatBanPermanent() {
    // No duration means that the ban does not end.
    Confirm("Ban player from using chat permanently?", "Ban", ChatBan(std::nullopt));
}

void ChatModerationView::BanPermanent() {
    Confirm("Ban account permanently and ban their IP address for 7 days?", "Ban", AccountBan());
}

Protocol::ModerationBan ChatModerationView::ChatBan(std::optional<TimeSpan> duration) const {
    return {
        .UserID = m_msg->UserID, .Duration = duration, .Message = BanReason, .BanType = Zarn::Protocol::BanType::Chat};
}

Protocol::ModerationBan ChatModerationView::AccountBan() const {
    // Duration is left unset, as for a permanent chat ban; the IP part has its own limit of 7
    // days.
    return {.UserID = m_msg->UserID,
            .Message = BanReason,
            .BanType = Zarn::Protocol::BanType::Account,
            .IPBanDuration = TimeSpan{7 * TimeSpan::TicksPerDay},
            .BanDeviceID = true};
}

// The fixed English texts of the tools go through the localizer unchanged.
void ChatModerationView::Confirm(std::string body, std::string confirm, Zarn::Message message) {
    auto& dialog = GenericDialog::Create("Confirm", std::move(body), false, "Views");
    const Ref<GenericDialog> shown(dialog);
    dialog.AddButton(
        "Cancel", [shown] { shown->Close(); }, CustomizableButton::Color::Orange);
    // The message moves into the action, because Confirm has returned by the time the moderator
    // presses. Cancelling drops it unsent.
    dialog.AddButton(
        std::move(confirm),
        [shown, message = std::move(message)] {
            Tell(message);
            shown->Close();
        },
        CustomizableButton::Color::Red);
    dialog.Show();
}

void ChatReportView::Prepare(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg) {
    m_group = group;
    m_msg = msg;
    m_textTitle->SetArguments(msg->UserName.value_or(""));
}

void ChatReportView::OnInput(const std::string& str) {
    // Only an empty text blocks the button; a single space is enough to enable it.
    const bool filled = !str.empty();
    m_buttonCanvasGroup->SetInteractable(filled);
    m_buttonCanvasGroup->SetAlpha(filled ? 1 : 0.4f);
}

void ChatReportView::Report() {
    // Checks the text again, so an empty report is not sent even if this is called while the
    // button is disabled. The view then stays open.
    if (m_msg && !m_inputField->GetText().empty()) {
        Chats::Instance->ReportPlayer(m_msg->UserID, m_inputField->GetText(), m_group.Get(), m_msg.Get());
        Close();
    }
}

void ChatReportView::OnEnable() {
    m_inputField->SetText("");
    // Called directly, so the button starts out disabled and faded without relying on SetText to
    // report a change.
    OnInput("");
}

void ChatSettingsView::ShowBlockedUsers() {
    Open<ChatBlockedUsersView>();
}

void ChatBlockedUserLabel::Prepare(const Protocol::PlayerBlocked& msg) {
    // Keeps a copy of the entry, so Unblock does not depend on the list in Chats, which may have
    // changed since.
    m_msg = msg;
    m_textUsername->SetText(msg.UserName.value_or(""));
}

void ChatBlockedUserLabel::Unblock() {
    // The label stays until OnPlayerUnblocked makes the view rebuild its list.
    Chats::Instance->UnblockPlayer(m_msg.UserID);
}

void ChatBlockedUsersView::Refresh() {
    const auto& blocked = Chats::Instance->BlockedPlayers();
    m_noEntriesContent->SetActive(blocked.empty());
    // The list is rebuilt from nothing; without this, each refresh would add every player again.
    m_labelParent->DestroyChildren();
    for (const Shared<Protocol::PlayerBlocked>& player : blocked) {
        m_blockedUserLabel.Instantiate(*m_labelParent).Prepare(*player);
    }
}

void ChatBlockedUsersView::OnEnable() {
    // A new list and a single block or unblock all lead to the same full refresh; OnChanged
    // ignores the number it is given. The direct call at the end shows what Chats holds already.
    Observe(Chats::OnBlockedPlayers, &ChatBlockedUsersView::Refresh);
    Observe(Chats::OnPlayerBlocked, &ChatBlockedUsersView::OnChanged);
    Observe(Chats::OnPlayerUnblocked, &ChatBlockedUsersView::OnChanged);
    Refresh();
}
