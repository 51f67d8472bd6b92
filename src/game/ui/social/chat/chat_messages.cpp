/*
 * Shows the messages of one chat group as a list of labels and runs the input line that sends to
 * that group. ChatMessages takes its group from the channel selector, or finds it by text id, and
 * then follows the Chats events: a new message adds one label, while a removal or a change of
 * blocked players rebuilds the list. ChatMessageLabel turns a long press into a tooltip for its
 * message. ChatInputField trims and filters what is typed and hands it to ChatMessages::Send; a
 * reply goes the other way, from ChatMessages::Reply into the field.
 */
#include "game/ui/social/chat/chat_messages.h"

#include "engine/render/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/game_data.h"
#include "game/data/rows/chat_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/systems/account.h"
#include "game/systems/instance_system.h"
#include "game/ui/common/labels/time_labels.h"
#include "game/ui/common/popups/tooltip.h"
#include "game/ui/social/chat/chat_actions.h"
#include "game/ui/social/chat/chat_view.h"
#include "platform/text/unicode.h"
#include "zarn/data/text_localizer.h"

namespace {

// False while there is no profile, so that names then get the default colour.
bool IsOwn(const Protocol::ChatMessage& msg) {
    const auto profile = Account::Instance->Profile();
    return profile && profile->UserID == msg.UserID;
}

} // namespace

void ChatMessageLabelBase::Prepare(ChatMessages& messages, const Shared<ChatGroup>& group,
                                   const Shared<Protocol::ChatMessage>& msg, bool) {
    m_messages = messages;
    m_group = group;
    m_message = msg;
}

// Switches to another group, or just rebuilds when the given one is empty or already on show. The
// group left behind is marked as seen before m_group changes. The new one is marked at once if its
// history has been fetched, otherwise by OnHistory when the answer comes.
void ChatMessages::Prepare(const Shared<ChatGroup>& group) {
    if (group && group != m_group) {
        if (m_group) {
            Chats::Instance->SetSeen(m_group);
        }
        m_group = group;
        if (m_group->HistoryFetched) {
            Chats::Instance->SetSeen(m_group);
        } else {
            Chats::Instance->GetChatHistory(*m_group);
        }
        if (m_channelSelector) {
            // m_group has to be set by now: Select raises OnChannelSelected, which comes back to
            // this list, and the check for an unchanged group there is what keeps Prepare from
            // being called again.
            m_channelSelector->Select(m_group);
        }
    }
    Rebuild();
}

void ChatMessages::Send(std::string message) {
    if (m_group) {
        Chats::Instance->Send(*m_group, std::move(message));
    }
}

void ChatMessages::Reply(const Protocol::ChatMessage& msg) {
    if (m_chatInputField) {
        m_chatInputField->ActivateInputField();
        m_chatInputField->Reply(msg.UserName.value_or(""));
    }
}

// The index counts in the filtered list and not among the labels, of which the oldest may be gone.
// On false, both outputs stay as they were.
bool ChatMessages::TryGetMessageByIndex(int index, Shared<Protocol::ChatMessage>& message, bool& showHeader) const {
    if (index < 0 || !m_group) {
        return false;
    }
    const Chats::MessageList messages = Chats::Instance->FilteredMessages(*m_group);
    if (index >= static_cast<int>(messages.size())) {
        return false;
    }
    message = messages[index];
    showHeader = ShowsHeader(index > 0 ? messages[index - 1].Get() : nullptr, *message);
    return true;
}

// The gap is measured from the message just before, not from the start of the block. Messages of
// one sender at 0, 50 and 100 seconds share one header; a fourth at 161 seconds, 61 after the
// third, gets its own, while one at 160 would not.
bool ChatMessages::ShowsHeader(const Protocol::ChatMessage* previous, const Protocol::ChatMessage& msg) {
    return !previous || previous->UserID != msg.UserID || msg.Time - previous->Time > HeaderCombineTime;
}

void ChatMessages::Rebuild() {
    m_content->DestroyChildren();
    m_shown.clear();
    // Before the first answer, an empty list says nothing about the group.
    const bool waiting = m_group && !m_group->HistoryAnswered;
    if (m_noMessagesContent) {
        // Set as for an empty list; Add hides both objects with the first message. Without a
        // waiting object, this one also stands in while the answer is due.
        m_noMessagesContent->SetActive(!waiting || !m_waitingContent);
    }
    if (m_waitingContent) {
        m_waitingContent->SetActive(waiting);
    }
    if (!m_group) {
        return;
    }
    // Cleared so that the first label gets a header, whatever was added before the rebuild.
    m_previousMessage = nullptr;
    for (const Shared<Protocol::ChatMessage>& msg : Chats::Instance->FilteredMessages(*m_group)) {
        Add(msg);
    }
}

// Children that are already on their way out still count, so the number never runs past the limit within a frame.
void ChatMessages::Add(const Shared<Protocol::ChatMessage>& msg) {
    const std::vector<Object*> children = m_content->Children();
    // Trims from the front, where the oldest labels are. With 200 children nothing goes, since 0 +
    // 200 < 200 is false; with 201 the first one goes, which leaves 200 beside the new label.
    for (int i = 0; i + KeptLabels < static_cast<int>(children.size()); ++i) {
        children[i]->Destroy();
    }
    const bool showHeader = ShowsHeader(m_previousMessage.Get(), *msg);
    m_messageLabel.Instantiate(*m_content).Prepare(*this, m_group, msg, showHeader);
    m_previousMessage = msg;
    // Not trimmed along with the labels, so that OnHistory can compare it with the whole filtered
    // list.
    m_shown.push_back(msg);
    if (m_noMessagesContent) {
        m_noMessagesContent->SetActive(false);
    }
    if (m_waitingContent) {
        m_waitingContent->SetActive(false);
    }
}

void ChatMessages::OnEnable() {
    // The observers are in place before Prepare, which may ask for a history whose answer arrives
    // through OnHistory.
    Observe(InstanceSystem::OnInstanceJoined, &ChatMessages::OnJoined);
    Observe(Chats::OnAddGroup, &ChatMessages::OnAddGroup);
    Observe(Chats::OnRemoveGroup, &ChatMessages::OnRemoveGroup);
    Observe(Chats::OnHistory, &ChatMessages::OnHistory);
    Observe(Chats::OnMessage, &ChatMessages::OnMessage);
    Observe(Chats::OnMessageRemoved, &ChatMessages::OnMessageRemoved);
    Observe(Chats::OnPlayerBlocked, &ChatMessages::OnBlockChanged);
    Observe(Chats::OnPlayerUnblocked, &ChatMessages::OnBlockChanged);
    if (m_channelSelector) {
        Observe(m_channelSelector->OnChannelSelected, &ChatMessages::OnChannelSelected);
        Prepare(m_channelSelector->SelectedGroup());
    } else {
        // If no group has this id yet, the list shows its empty state until OnAddGroup brings one
        // that does.
        Prepare(Chats::Instance->Groups().FindFirst(
            [this](const ChatGroup& group) { return group.Data->IDText == m_groupTextID; }));
    }
}

void ChatMessages::OnDisable() {
    if (m_group && Chats::Instance) {
        Chats::Instance->SetSeen(m_group);
    }
}

void ChatMessages::OnJoined() {
    if (!m_group) {
        return;
    }
    // Looked up by id, so that m_group is the object that Chats now holds and the handlers compare
    // against that one. If the id is gone, m_group becomes empty and OnAddGroup can fill it again.
    m_group = Chats::Instance->Groups().Find(m_group->GroupID());
    if (m_group && !m_group->HistoryFetched) {
        Chats::Instance->GetChatHistory(*m_group);
    }
}

void ChatMessages::OnAddGroup(const Shared<ChatGroup>& group) {
    if (!m_group && group->Data->IDText == m_groupTextID) {
        Prepare(group);
    }
}

void ChatMessages::OnRemoveGroup(const Shared<ChatGroup>& group) {
    // The selector resolves its group anew, and a different one arrives here through
    // OnChannelSelected. Without a selector the list keeps its group.
    if (group == m_group && m_channelSelector) {
        m_channelSelector->Refresh();
    }
}

// A page that brings nothing new leaves the labels as they are, so that a press on one of them goes on: the first
// answer often comes after the messages that were pushed meanwhile are showing.
void ChatMessages::OnHistory(const Shared<ChatGroup>& group) {
    if (group != m_group) {
        return;
    }
    // An empty list rebuilds in any case: if the answer is empty too, the lists are equal, yet the
    // waiting object still has to give way to the no-messages one.
    if (m_shown.empty() || Chats::Instance->FilteredMessages(*m_group) != m_shown) {
        Rebuild();
    }
    Chats::Instance->SetSeen(m_group);
}

void ChatMessages::OnMessage(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg) {
    if (group == m_group) {
        Add(msg);
        Chats::Instance->SetSeen(m_group, *msg);
    }
}

void ChatMessages::OnMessageRemoved(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>&) {
    if (group == m_group) {
        // A full rebuild, because headers depend on neighbours: if the only message between two of
        // the same sender goes, the second may lose its header.
        Rebuild();
    }
}

void ChatMessages::OnBlockChanged(int) {
    Rebuild();
}

void ChatMessages::OnChannelSelected(const Shared<ChatGroup>& group) {
    if (group != m_group) {
        Prepare(group);
    }
}

void ChatMessageLabel::Prepare(ChatMessages& messages, const Shared<ChatGroup>& group,
                               const Shared<Protocol::ChatMessage>& msg, bool showHeader) {
    ChatMessageLabelBase::Prepare(messages, group, msg, showHeader);
    m_header->SetActive(showHeader);
    m_textUsername->SetText(msg->UserName.value_or(""));
    m_textUsername->SetColor(IsOwn(*msg) ? m_selfColor : m_defaultColor);
    m_timeStampLabel->PrepareDateTime(msg->Time);
    m_textMessage->SetText(msg->Message.value_or(""));
}

void ChatMessageLabel::OnPointerDown(PointerEvent&) {
    // Stopped first, so that two presses without a release between them do not leave two timers
    // running.
    m_holdRoutine.Stop();
    m_holdRoutine = StartRoutine(Hold());
}

void ChatMessageLabel::OnPointerUp(PointerEvent&) {
    // A release after the tooltip has opened leaves it open, since Cancel ends only the timer and
    // the highlight.
    Cancel();
}

void ChatMessageLabel::OnBeginDrag(PointerEvent&) {
    Cancel();
}

void ChatMessageLabel::OnDisable() {
    Cancel();
}

// The delays add up: the highlight comes on after 0.2 seconds and the tooltip opens after 0.6. A
// release at 0.4 stops the routine in its second wait, so that the highlight goes off and no
// tooltip appears.
Routine ChatMessageLabel::Hold() {
    co_await WaitSeconds(HighlightDelay);
    m_highlight->SetActive(true);
    co_await WaitSeconds(TooltipDelay);
    // The list may have gone during the waits.
    if (m_messages) {
        auto& tooltip = m_tooltipPrefab.Instantiate(Owner());
        tooltip.Prepare(*m_messages, m_group, m_message);
        ShowTooltip(tooltip);
    }
    m_highlight->SetActive(false);
}

// Above the message while that stays inside the list, so that the list's header stays in sight; otherwise below it,
// or on whichever side has more of the list.
void ChatMessageLabel::ShowTooltip(Tooltip& tooltip) {
    const Rect message = Owner().GetRect().WorldBounds();
    Object* viewport = m_messages->m_content ? m_messages->m_content->Parent() : nullptr;
    // Without a viewport both gaps come out as zero, which keeps the tooltip above the message.
    const Rect list = viewport ? viewport->GetRect().WorldBounds() : message;
    const float x = message.Center().x;
    tooltip.Show(Vec3(x, message.Max.y, 0));
    // Read after the first Show, so the tooltip is placed above and then moved if need be. With a
    // list from 0 to 400 and a message from 300 to 340, above is 60 and below is 300: a height of
    // 100 goes below, one of 50 stays above.
    const float height = tooltip.m_rectTransform->WorldBounds().Height();
    const float above = list.Max.y - message.Max.y, below = message.Min.y - list.Min.y;
    if (height > above && below > above) {
        // With its pivot at the top centre, the tooltip hangs down from the message's lower edge.
        tooltip.m_rectTransform->SetPivot({0.5f, 1});
        tooltip.Show(Vec3(x, message.Min.y, 0));
    }
}

void ChatMessageLabel::Cancel() {
    m_holdRoutine.Stop();
    if (m_highlight) {
        m_highlight->SetActive(false);
    }
}

void ChatStickToNewest::OnLateFrame() {
    const float height = m_scrollView->m_content->Size().y;
    if (height != m_contentHeight) {
        // The negative start value makes the first pass scroll to the end. Later, a position of
        // 0.01 still counts as the end and follows the new height, while one of 0.5 is left alone.
        const bool wasAtEnd = m_contentHeight < 0 || m_scrollView->NormalizedPosition(1) < 0.02f;
        m_contentHeight = height;
        if (wasAtEnd) {
            m_scrollView->SetNormalizedPosition(1, 0);
        }
    }
}

// Blanks alone send nothing but still clear the field. The trimmed text is copied into its own
// string before the field is emptied.
void ChatInputField::Send() {
    const std::string text(Unicode::Trim(m_inputField->GetText()));
    if (!text.empty() && m_messages) {
        m_messages->Send(text);
    }
    m_inputField->SetText("");
}

// Adds a space in front only where the mention would stick to a word. For "Player1", a caret after
// "hi" gives " @Player1 ", and one after "hi " gives "@Player1 ". A caret at the start or past the
// end gets no space in front.
std::string ChatInputField::Mention(const std::string& text, size_t caret, const std::string& userName) {
    bool afterBlank = caret == 0 || caret > text.size();
    if (!afterBlank) {
        // Decoded, since a blank can take several bytes and the last byte alone would not tell.
        const std::u32string before = Unicode::Decode(std::string_view(text).substr(0, caret));
        afterBlank = before.empty() || Unicode::IsWhiteSpace(before.back());
    }
    return (afterBlank ? "@" : " @") + userName + " ";
}

void ChatInputField::Reply(const std::string& userName) {
    const std::string& text = m_inputField->GetText();
    const size_t caret = std::min(m_inputField->CaretPosition(), text.size());
    const std::string mention = Mention(text, m_inputField->CaretPosition(), userName);
    std::string changed = text;
    changed.insert(caret, mention);
    m_inputField->SetTextWithoutNotify(changed);
    // Both values are byte counts: with "hi", the caret at 2 and a mention of 10 bytes, the caret
    // ends up at 12, ready for typing after the name.
    m_inputField->SetCaretPosition(caret + mention.size());
}

void ChatInputField::ActivateInputField() {
    m_inputField->Activate();
}

void ChatInputField::Refresh() {
    const int required = GameData::Config->ChatUnlockXPLevel;
    const auto level = Account::Instance->CurrentLevel();
    // An unknown level counts as 0, and reaching the required level is enough: 5 of 5 unlocks.
    const bool unlocked = (level ? level->Level : 0) >= required;
    m_contentUnlocked->SetActive(unlocked);
    m_contentLocked->SetActive(!unlocked);
    m_inputField->SetInteractable(unlocked);
    m_buttonSend->SetInteractable(unlocked);
    m_textUnlock->SetArguments(required);
}

bool ChatInputField::IsSupported(int codePoint) {
    return codePoint < 0x1F3FB || codePoint > 0x1F3FF;
}

// Works on the bytes, so that whatever does not decode (a lone surrogate among them) passes through untouched.
std::string ChatInputField::Sanitize(const std::string& value) {
    std::string kept;
    kept.reserve(value.size());
    for (size_t i = 0; i < value.size();) {
        const auto byte = static_cast<unsigned char>(value[i]);
        // Only four-byte sequences are looked at, since the code points to drop all take four. The
        // size check keeps the next three reads inside a string that ends in the middle of a
        // character.
        if (byte >= 0xF0 && byte <= 0xF4 && i + 4 <= value.size()) {
            const auto b1 = static_cast<unsigned char>(value[i + 1]);
            const auto b2 = static_cast<unsigned char>(value[i + 2]);
            const auto b3 = static_cast<unsigned char>(value[i + 3]);
            const bool wellFormed = (b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && (b3 & 0xC0) == 0x80;
            if (wellFormed) {
                // The lead byte gives three bits and the others six each: F0 9F 8F BD becomes
                // 0x1F000 + 0x3C0 + 0x3D = 0x1F3FD, which is dropped.
                const int code = ((byte & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F);
                if (!IsSupported(code)) {
                    i += 4;
                    continue;
                }
                kept.append(value, i, 4);
                i += 4;
                continue;
            }
        }
        // Moves on by a single byte, so that after a broken sequence the next byte can still start
        // a whole character.
        kept.push_back(value[i]);
        ++i;
    }
    return kept;
}

void ChatInputField::OnEnable() {
    m_inputField->OnValueChanged.Subscribe(this, &ChatInputField::OnValueChanged);
    m_inputField->OnSubmit.Subscribe(this, &ChatInputField::OnSubmit);
    m_inputField->m_validator = [](const std::string&, size_t, char32_t added) -> char32_t {
        // Half of a surrogate pair is no character by itself, so a glyph lookup says nothing about
        // it and it passes.
        const bool surrogate = added >= 0xD800 && added <= 0xDFFF;
        return surrogate || Font::HasGlyph(added) ? added : 0;
    };
    Observe(Account::OnPlayerLevelChanged, &ChatInputField::Refresh);
    Refresh();
}

void ChatInputField::OnDisable() {
    // The field may be gone before this component is disabled.
    if (m_inputField) {
        m_inputField->OnValueChanged.Unsubscribe(this);
        m_inputField->OnSubmit.Unsubscribe(this);
        m_inputField->m_validator = nullptr;
    }
}

void ChatInputField::OnValueChanged(const std::string& value) {
    std::string sanitized = Sanitize(value);
    // Sanitize only removes bytes, so equal sizes mean equal text. Setting the text without notice
    // keeps this handler from being called by its own change.
    if (sanitized.size() != value.size()) {
        m_inputField->SetTextWithoutNotify(sanitized);
    }
}
