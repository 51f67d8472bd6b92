#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "game/systems/social/chats.h"
#include "game/ui/common/popups/tooltip.h"
#include "zarn/ui/view.h"

class HUDLabel;
class Image;
class NotificationBadge;
class ScrollView;
class Text;
class ChatMessages;
class ChatChannelDropdownController;

// One chat group in a channel list.
class ChatChannelLabel : public Component {
public:
    Ref<Text> m_textName;
    Ref<Image> m_icon;
    Ref<NotificationBadge> m_notification;

    void Prepare(const Shared<ChatGroup>& chat, Action onClick);
    void OnClick();

private:
    Action m_onClick;
};

// The drop-down list of the groups that a player can switch to.
class ChatChannelDropdownTooltip : public Tooltip {
public:
    Ref<Object> m_labelParent;
    Template<ChatChannelLabel> m_labelPrefab;

    void Prepare(const std::vector<Shared<ChatGroup>>& chats, ChatChannelDropdownController& controller);
};

// The button that opens the drop-down list. It tells when it has been clicked, after the list has opened.
class ChatChannelDropdown : public Component {
public:
    Signal<> OnOpen;

    void OnClick() { OnOpen.Raise(); }
};

// Which group a chat shows, kept in a setting across runs.
class ChatChannelDropdownController : public Component {
public:
    Signal<const Shared<ChatGroup>&> OnChannelSelected;

    Ref<ChatChannelLabel> m_selectedChannelLabel;
    Template<ChatChannelDropdownTooltip> m_dropdownTooltipPrefab;
    Ref<Object> m_tooltipPos;

    // The last choice while its group exists, else the stored one, else the global chat. Empty without any.
    Shared<ChatGroup> SelectedGroup();
    void SetSelectedGroup(Shared<ChatGroup> group) { m_selectedGroup = std::move(group); }

    // An empty group is not taken.
    void Select(const Shared<ChatGroup>& group);
    void Refresh();
    void OnClick();

    // Those with a place in the list, by it, then unseen first, then by name.
    static std::vector<Shared<ChatGroup>> ListedGroups();

private:
    Shared<ChatGroup> m_selectedGroup;
};

// The full chat, with its list, its input and its channel selector.
class ChatView : public Zarn::View {
public:
    static constexpr const char* BannerPreference = "ShowDiscordBanner";

    Ref<Image> m_chatBG;
    Ref<ChatMessages> m_chatMessages;
    Ref<Object> m_discordCTAContent;
    Ref<HUDLabel> m_chatLabel;
    Ref<Object> m_chatBar;
    Ref<ChatChannelDropdownController> m_chatChannelDropdown;

    static bool ShowDiscordBanner();
    static void SetShowDiscordBanner(bool show);

    void OpenChatMenu();
    void HideDiscordBanner();
    void OpenCommunity();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnError(const Protocol::ChatError& error);
    void OnChannelSelected(const Shared<ChatGroup>& group);
    void Colour(const Shared<ChatGroup>& group);
};

// Opens the chat.
class ChatButton : public Component {
public:
    void OnClick();
};

// One line of the chat bar.
class ChatBarMessage : public Component {
public:
    Ref<Text> m_text;

    void Prepare(const Protocol::ChatMessage& msg);
};

// The strip at the foot of the home screen with the newest messages of one group.
class ChatBar : public Component {
public:
    Ref<ChatChannelDropdownController> m_channelSelector;
    Ref<Image> m_channelIcon;
    Template<ChatBarMessage> m_messagePrefab;
    Ref<Object> m_messages;
    // Reused in turn, the oldest first.
    std::vector<Ref<ChatBarMessage>> m_messageLabels;
    Ref<ScrollView> m_scrollRect;

    void RefreshGroup();
    void RefreshMessages();
    void AddMessage(const Protocol::ChatMessage& msg, bool animate);

    const Shared<ChatGroup>& Group() const { return m_group; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnJoined();
    void OnGroupChanged(const Shared<ChatGroup>& group);
    void OnMessage(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);
    void OnMessageRemoved(const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg);
    void OnBlockChanged(int userID);
    void OnRemoveGroup(const Shared<ChatGroup>& group);
    void OnChannelSelected(const Shared<ChatGroup>& group);

    Shared<ChatGroup> m_group;
    int m_currentIndex = 0;
    Tween m_tween;
};

// Keeps the foot of the screen free for the chat bar while it is enabled.
class ChatBarHeight : public Component {
public:
    int m_height = 0;

    void ApplyMargin();
    // For a change of m_height while enabled.
    void OnValidate();

protected:
    void OnEnable() override { ApplyMargin(); }
    void OnDisable() override;
};
