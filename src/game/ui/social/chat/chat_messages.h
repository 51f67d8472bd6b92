#pragma once

#include "base/color.h"
#include "engine/async/routine.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/template.h"
#include "game/systems/social/chats.h"

class Button;
class Image;
class ScrollView;
class InputField;
class Text;
class TimeStampLabel;
class ChatChannelDropdownController;
class ChatInputField;
class ChatMessageTooltip;
class Tooltip;
class ChatMessages;

namespace Zarn {
class TextLocalizer;
}

// A label of one message in a ChatMessages list.
class ChatMessageLabelBase : public Component {
public:
    virtual void Prepare(ChatMessages& messages, const Shared<ChatGroup>& group,
                         const Shared<Protocol::ChatMessage>& msg, bool showHeader);

protected:
    Ref<ChatMessages> m_messages;
    Shared<ChatGroup> m_group;
    Shared<Protocol::ChatMessage> m_message;
};

// The messages of one group, the newest at the bottom.
class ChatMessages : public Component {
public:
    static constexpr TimeSpan HeaderCombineTime{TimeSpan::TicksPerMinute};
    // The labels that stay once a new one is added beside them.
    static constexpr int KeptLabels = 200;

    Ref<Object> m_content;
    Template<ChatMessageLabelBase> m_messageLabel;
    std::string m_groupTextID;
    Ref<ChatChannelDropdownController> m_channelSelector;
    Ref<Object> m_noMessagesContent;
    // Optional: shown instead of the no-messages object until the group's history has first answered.
    Ref<Object> m_waitingContent;
    Ref<ChatInputField> m_chatInputField;

    const Shared<ChatGroup>& Group() const { return m_group; }

    void Prepare(const Shared<ChatGroup>& group);
    void Send(std::string message);
    void Reply(const Protocol::ChatMessage& msg);
    bool TryGetMessageByIndex(int index, Shared<Protocol::ChatMessage>& message, bool& showHeader) const;

    // Whether a message after `previous` starts a new block under its sender's name.
    static bool ShowsHeader(const Protocol::ChatMessage* previous, const Protocol::ChatMessage& msg);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();
    void Add(const Shared<Protocol::ChatMessage>& msg);

    void OnJoined();
    void OnAddGroup(const Shared<ChatGroup>& group);
    void OnRemoveGroup(const Shared<ChatGroup>& group);
    void OnHistory(const Shared<ChatGroup>& group);
    void OnMessage(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);
    void OnMessageRemoved(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);
    void OnBlockChanged(int userID);
    void OnChannelSelected(const Shared<ChatGroup>& group);

    Shared<ChatGroup> m_group;
    Shared<Protocol::ChatMessage> m_previousMessage;
    // Those that labels were made for since the last rebuild, in order.
    std::vector<Shared<Protocol::ChatMessage>> m_shown;
};

// A message of the chat. A long press opens its actions.
class ChatMessageLabel : public ChatMessageLabelBase, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float HighlightDelay = 0.2f;
    static constexpr float TooltipDelay = 0.4f;

    Ref<Object> m_header;
    Ref<Text> m_textUsername;
    Color m_defaultColor;
    Color m_selfColor;
    Ref<TimeStampLabel> m_timeStampLabel;
    Ref<Text> m_textMessage;
    Template<ChatMessageTooltip> m_tooltipPrefab;
    Ref<Object> m_highlight;

    void Prepare(ChatMessages& messages, const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg,
                 bool showHeader) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    // A drag that takes the gesture also ends the press.
    void OnBeginDrag(PointerEvent& event);

protected:
    void OnDisable() override;

private:
    Routine Hold();
    void ShowTooltip(Tooltip& tooltip);
    void Cancel();

    RoutineHandle m_holdRoutine;
};

// Keeps a list of messages scrolled to its newest one, unless the player has scrolled away from it.
class ChatStickToNewest : public Component {
public:
    Ref<ScrollView> m_scrollView;

protected:
    void OnLateFrame() override;

private:
    float m_contentHeight = -1;
};

// The line that the player types a message into, locked below the chat's level.
class ChatInputField : public Component {
public:
    Ref<InputField> m_inputField;
    Ref<Zarn::TextLocalizer> m_textUnlock;
    Ref<ChatMessages> m_messages;
    Ref<Object> m_contentUnlocked;
    Ref<Object> m_contentLocked;
    Ref<Button> m_buttonSend;

    void Send();
    void Reply(const std::string& userName);
    void ActivateInputField();
    void Refresh();

    // Without skin-tone modifiers; unpaired surrogates (as WTF-8) are kept as they are.
    static std::string Sanitize(const std::string& value);
    static bool IsSupported(int codePoint);
    // The text that a reply puts at `caret` (a byte offset).
    static std::string Mention(const std::string& text, size_t caret, const std::string& userName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(const std::string& value);
    void OnSubmit(const std::string&) { Send(); }
};
