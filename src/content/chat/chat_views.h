#pragma once

#include "content/kit/kit.h"

class ChatBlockedUsersView;
class ChatModerationView;
class ChatReportView;
class ChatSettingsView;
class ChatView;
class DebugView;
class InboxView;

namespace Zarn {
class ViewManager;
}

// The full chat and its dialogs, the inbox and the developer's debug view.
extern const Template<ChatView> ChatViewTemplate;
extern const Template<ChatModerationView> ChatModerationViewTemplate;
extern const Template<ChatReportView> ChatReportViewTemplate;
extern const Template<ChatSettingsView> ChatSettingsViewTemplate;
extern const Template<ChatBlockedUsersView> ChatBlockedUsersViewTemplate;
extern const Template<InboxView> InboxViewTemplate;
extern const Template<DebugView> DebugViewTemplate;
// The strip at the foot of the home screen.
extern const Template<> ChatBarTemplate;

void AddChatViews(Zarn::ViewManager& layer);

namespace Kit {

// Round buttons that open the chat and the inbox.
Button& ChatButtonIcon(Node parent, float size = 104);
Button& InboxButton(Node parent, float size = 104);

} // namespace Kit
