#pragma once

#include "content/kit/kit.h"

// The full chat and its dialogs, the inbox and the developer's debug view.
extern const Template<> ChatViewTemplate;
extern const Template<> ChatModerationViewTemplate;
extern const Template<> ChatReportViewTemplate;
extern const Template<> ChatSettingsViewTemplate;
extern const Template<> ChatBlockedUsersViewTemplate;
extern const Template<> InboxViewTemplate;
extern const Template<> DebugViewTemplate;
// The strip at the foot of the home screen.
extern const Template<> ChatBarTemplate;

void AddChatViews(Object& views);

namespace Kit {

// Round buttons that open the chat and the inbox.
Button& ChatButtonIcon(Node parent, float size = 104);
Button& InboxButton(Node parent, float size = 104);

} // namespace Kit
