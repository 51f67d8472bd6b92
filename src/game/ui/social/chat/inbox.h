/*
 * Declares the button that opens the inbox, the view behind it and the label for one message.
 * Prepare has to run before the label's other actions, since they work on the message and group
 * that it stores.
 */
#pragma once

#include "game/ui/common/buttons/customizable_button.h"
#include "game/ui/social/chat/chat_messages.h"
#include "zarn/ui/view.h"

class CanvasGroup;
class ItemLabelBase;
class LayoutElement;
class NotificationBadge;
class RectTransform;
class TimeStampLabel;

namespace Zarn {
class TextLocalizer;
}

// The announcements and the player's own messages from the game.
class InboxView : public Zarn::View {};

class ButtonInbox : public Component {
public:
    void OnClick();
};

// One inbox message: a title, a body shown on request, and its rewards, link or invitation.
class InboxMessageLabel : public ChatMessageLabelBase {
public:
    // Opacity of the rewards once they are consumed: still visible at 0.3, against 1 before the
    // claim.
    static constexpr float ClaimedAlpha = 0.3f;

    Ref<Zarn::TextLocalizer> m_textTitle;
    Ref<Zarn::TextLocalizer> m_textBody;
    Ref<RectTransform> m_bodyRect;
    Ref<LayoutElement> m_bodyLayout;
    Ref<Object> m_bodyContent;
    Ref<Object> m_rewardContent;
    Ref<Object> m_rewardParent;
    Ref<CanvasGroup> m_rewardCanvasGroup;
    Ref<NotificationBadge> m_notificationBadge;
    Ref<Object> m_buttonClaim;
    Ref<Object> m_contentClaimed;
    Ref<TimeStampLabel> m_timeStamp;
    Ref<Object> m_toolBar;
    Ref<Object> m_buttonParent;
    Template<CustomizableButton> m_customizableButton;

    void Prepare(ChatMessages& messages, const Shared<ChatGroup>& group, const Shared<Protocol::ChatMessage>& msg,
                 bool showHeader) override;

    // Marks the message as seen when it opens the body, not when it closes it.
    void ToggleExpand();
    void ClaimReward();
    // Asks first; the message goes when the player confirms.
    void DeleteMessage();

    bool IsExpanded() const { return m_expand; }
    bool AllowsDelete() const { return m_allowDelete; }
    const std::vector<Ref<ItemLabelBase>>& RewardLabels() const { return m_rewardLabels; }
    const Ref<CustomizableButton>& DeleteButton() const { return m_deleteButton; }

private:
    // Logs and skips one that cannot be read.
    void HandleAttachment(const Zarn::Bytes& attachment);
    void AddButton(std::string text, Action onClick, CustomizableButton::Color color);
    void Refresh();

    Ref<CustomizableButton> m_deleteButton;
    // The message of the last Prepare. The delete dialog takes its own copy of this handle, so it
    // still means the same message if the label is prepared again.
    Shared<Protocol::ChatMessage> m_msg;
    // One entry for each item tile that was created; Refresh takes an empty list to mean that
    // there is nothing to claim.
    std::vector<Ref<ItemLabelBase>> m_rewardLabels;
    bool m_expand = false;
    // True for a message of the personal inbox that carries no readable guild invitation.
    bool m_allowDelete = false;
};
