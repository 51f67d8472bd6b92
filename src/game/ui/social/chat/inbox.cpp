/*
 * Opens the inbox and draws its messages as labels that can be expanded, claimed or deleted.
 * Prepare binds a label to a message, splits the text into title and body, and turns the
 * attachments into reward tiles or buttons. Refresh then picks between the claim button and the
 * tool bar from the message's flags and from the tiles and buttons built so far, so it runs after
 * them. The label reads the flags but does not write them: seen, consumed and removed messages go
 * through Chats::Instance.
 */
#include "game/ui/social/chat/inbox.h"

#include "base/log.h"
#include "engine/ui/canvas_group.h"
#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/labels/notification_badge.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/menu/items/item_label_base.h"
#include "game/ui/social/guild/guild_info_view.h"
#include "platform/browser.h"
#include "protocol/chat_attachments.h"
#include "protocol/guilds.h"
#include "zarn/data/text_localizer.h"

namespace {

using MessageFlags = Protocol::ChatMessage::MessageFlags;

void ShowGuildInfo(int64_t guildID) {
    Zarn::View::Open<GuildInfoView>(guildID);
}

} // namespace

void ButtonInbox::OnClick() {
    Zarn::View::Open<InboxView>();
}

void InboxMessageLabel::Prepare(ChatMessages& messages, const Shared<ChatGroup>& group,
                                const Shared<Protocol::ChatMessage>& msg, bool showHeader) {
    ChatMessageLabelBase::Prepare(messages, group, msg, showHeader);
    m_msg = msg;
    m_notificationBadge->Owner().SetActive(!HasFlag(msg->Flags, MessageFlags::Read));

    const std::string text = msg->Message.value_or("");
    // The first line is the title and the rest is the body: "Hi", a line feed and "Take this" give
    // "Hi" and "Take this". Without a line feed, substr(0, npos) takes the whole text as the
    // title. The body has to test for npos itself, since npos + 1 wraps to 0 and would repeat the
    // title.
    const size_t lineFeed = text.find('\n');
    m_textTitle->SetTextID(text.substr(0, lineFeed));
    m_textBody->SetTextID(lineFeed == std::string::npos ? std::string() : text.substr(lineFeed + 1));
    m_expand = false;
    m_bodyContent->SetActive(false);

    m_timeStamp->PrepareDateTime(msg->Time);
    // Set before the attachments are read, because a guild invitation among them turns it off
    // again.
    m_allowDelete = group->Data == ChatGroupRow::InboxPersonal;

    m_rewardLabels.clear();
    m_buttonParent->DestroyChildren();
    m_toolBar->SetActive(false);
    m_rewardContent->SetActive(false);
    if (!msg->Attachments.empty()) {
        m_rewardParent->DestroyChildren();
        for (const Zarn::Bytes& attachment : msg->Attachments) {
            HandleAttachment(attachment);
        }
    }
    // HandleAttachment switches the rewards on before it creates a tile; this settles them by the
    // tiles that were really made.
    m_rewardContent->SetActive(!m_rewardLabels.empty());
    if (m_allowDelete) {
        AddButton(
            "MI_DELETE_MESSAGE", [this] { DeleteMessage(); }, CustomizableButton::Color::Red);
        // AddButton has just appended the delete button, so it is the last child, after the
        // buttons of the attachments.
        m_deleteButton = m_buttonParent->Children().back()->Get<CustomizableButton>();
        m_toolBar->SetActive(true);
    }
    Refresh();
}

// Turns one attachment into a tile or buttons. A failure to decode is logged and ends this
// attachment, so the others of the message are still shown.
void InboxMessageLabel::HandleAttachment(const Zarn::Bytes& attachment) {
    Zarn::Message decoded;
    try {
        decoded = Chats::DecodeAttachment(attachment);
    } catch (const std::exception& error) {
        Log::Error("Skipped an attachment of inbox message {}: {}", m_msg->MessageID, error.what());
        return;
    }
    if (const auto* item = decoded.As<Protocol::ChatAttachmentItem>()) {
        const Ptr<const ItemRow> row = GameData::Items.Find(item->ItemTypeID);
        if (!row) {
            Log::Error("Skipped an attachment of inbox message {}: no item {}", m_msg->MessageID, item->ItemTypeID);
            return;
        }
        m_rewardContent->SetActive(true);
        if (ItemLabelBase* label =
                ItemLabelBase::Create(row, item->Count, *m_rewardParent, {.interactable = true, .showName = false})) {
            m_rewardLabels.emplace_back(*label);
        }
    } else if (const auto* link = decoded.As<Protocol::ChatAttachmentExternalLink>()) {
        // The handler copies the URL, because the decoded message is gone by the time the button
        // is pressed.
        AddButton(
            link->Text.value_or(""), [url = link->URL.value_or("")] { Browser::Open(url); },
            CustomizableButton::Color::Blue);
        m_toolBar->SetActive(true);
    } else if (const auto* invite = decoded.As<Protocol::ChatAttachmentGuildInvite>()) {
        // An invitation is answered by declining or joining, so Prepare adds no delete button,
        // whatever the position of this attachment.
        m_allowDelete = false;
        const int64_t guildID = invite->GuildID;
        AddButton(
            "MI_INFO", [guildID] { ShowGuildInfo(guildID); }, CustomizableButton::Color::Blue);
        AddButton(
            "MI_DECLINE", [guildID] { Tell(Protocol::Guilds::DeclineJoinInvite{.GuildID = guildID}); },
            CustomizableButton::Color::Red);
        AddButton(
            "MI_JOIN", [guildID] { Tell(Protocol::Guilds::Join{.GuildID = guildID}); },
            CustomizableButton::Color::Green);
        m_toolBar->SetActive(true);
    }
}

void InboxMessageLabel::AddButton(std::string text, Action onClick, CustomizableButton::Color color) {
    CustomizableButton& button = m_customizableButton.Instantiate(*m_buttonParent);
    // The name is set first, since the next line moves the text away.
    button.Owner().SetName(text);
    button.Prepare(std::move(text), std::move(onClick), color);
}

void InboxMessageLabel::ToggleExpand() {
    m_expand = !m_expand;
    m_bodyContent->SetActive(m_expand);
    if (m_expand) {
        // The badge goes at once, without reading the flag again. Collapsing the body reports
        // nothing.
        m_notificationBadge->Owner().SetActive(false);
        Chats::Instance->SetSeen(m_group, *m_msg);
    }
}

// Shows the claimed state, consumes the attachments and plays the tiles' effects. Refresh has the
// last word, as it redraws from the Consumed flag.
void InboxMessageLabel::ClaimReward() {
    m_contentClaimed->SetActive(true);
    m_buttonClaim->SetActive(false);
    Chats::Instance->ConsumeAttachments(*m_group, *m_msg);
    for (const Ref<ItemLabelBase>& label : m_rewardLabels) {
        // A tile may have been destroyed since Prepare stored it.
        if (label) {
            label->EmitRewards();
        }
    }
    Refresh();
}

void InboxMessageLabel::DeleteMessage() {
    auto& dialog = GenericDialog::Create("MI_DELETE_MESSAGE_TITLE", "MI_DELETE_MESSAGE_DESC", true, "Views");
    const Ref<GenericDialog> shown(dialog);
    dialog.AddButton(
        "MI_CONFIRM",
        [shown, group = m_group, msg = m_msg] {
            Chats::Instance->RemoveMessage(group, msg);
            shown->Close();
        },
        CustomizableButton::Color::Red);
    dialog.Show();
}

// Unclaimed rewards hide the tool bar: a personal message with one tile offers its delete button
// after the claim, while one without tiles offers it from the start.
void InboxMessageLabel::Refresh() {
    const bool consumed = HasFlag(m_msg->Flags, MessageFlags::Consumed);
    const bool hasRewards = !m_rewardLabels.empty();
    m_buttonClaim->SetActive(!consumed);
    m_contentClaimed->SetActive(consumed);
    m_rewardCanvasGroup->SetAlpha(consumed ? ClaimedAlpha : 1);
    if (hasRewards && !consumed) {
        m_toolBar->SetActive(false);
    } else if (m_buttonParent->ChildCount() > 0) {
        m_toolBar->SetActive(true);
    }
}
