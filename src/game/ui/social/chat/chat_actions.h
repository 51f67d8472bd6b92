#pragma once

#include "engine/scene/template.h"
#include "game/systems/social/chats.h"
#include "game/ui/common/popups/tooltip.h"
#include "protocol/moderation.h"
#include "zarn/ui/view.h"

class CanvasGroup;
class InputField;
class Text;
class ChatMessages;

namespace Zarn {
class TextLocalizer;
}

// The address of the translation page for a text: the configured page with the text as one query value.
std::string TranslationAddress(std::string_view page, std::string_view text);

// What a long press on a message offers.
class ChatMessageTooltip : public Tooltip {
public:
    Ref<Text> m_textUsername;
    Ref<Object> m_buttonProfile;
    Ref<Object> m_buttonReport;
    Ref<Object> m_buttonBlock;
    Ref<Object> m_buttonReply;
    Ref<Object> m_buttonPrivate;
    Ref<Object> m_moderationContent;

    void Prepare(ChatMessages& messages, const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);

    void ShowProfile();
    void Reply();
    void PrivateChat();
    void Report();
    void Block();
    void OpenModeration();
    void Translate();

private:
    Ref<ChatMessages> m_messages;
    Shared<ChatGroup> m_group;
    Shared<Protocol::ChatMessage> m_msg;
};

// A moderator's tools for one message and its sender.
class ChatModerationView : public Zarn::View {
public:
    Ref<Text> m_textUserName;
    Ref<Text> m_textMessage;

    void Prepare(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);

    void RemoveMessage();
    void RemoveMessages();
    void ChatBanOneDay();
    void ChatBanOneWeek();
    void ChatBanPermanent();
    void BanPermanent();

    // The ban that each of the last four sends.
    Protocol::ModerationBan ChatBan(std::optional<TimeSpan> duration) const;
    Protocol::ModerationBan AccountBan() const;

private:
    // Sends `message` once the moderator has confirmed.
    void Confirm(std::string body, std::string confirm, Zarn::Message message);

    Shared<ChatGroup> m_group;
    Shared<Protocol::ChatMessage> m_msg;
};

// Reports the sender of a message, with a reason.
class ChatReportView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<InputField> m_inputField;
    Ref<CanvasGroup> m_buttonCanvasGroup;

    void Prepare(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);
    void OnInput(const std::string& str);
    void Report();

protected:
    void OnEnable() override;

private:
    Shared<ChatGroup> m_group;
    Shared<Protocol::ChatMessage> m_msg;
};

class ChatSettingsView : public Zarn::View {
public:
    void ShowBlockedUsers();
};

// One blocked player, who can be let back in.
class ChatBlockedUserLabel : public Component {
public:
    Ref<Text> m_textUsername;

    void Prepare(const Protocol::PlayerBlocked& msg);
    void Unblock();

private:
    Protocol::PlayerBlocked m_msg;
};

class ChatBlockedUsersView : public Zarn::View {
public:
    Ref<Object> m_noEntriesContent;
    Template<ChatBlockedUserLabel> m_blockedUserLabel;
    Ref<Object> m_labelParent;

    void Refresh();

protected:
    void OnEnable() override;

private:
    void OnChanged(int) { Refresh(); }
};
