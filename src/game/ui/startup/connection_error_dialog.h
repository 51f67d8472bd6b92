#pragma once

#include "base/date_time.h"
#include "engine/scene/template.h"
#include "game/ui/common/buttons/customizable_button.h"
#include "zarn/ui/view.h"

class Text;

namespace Zarn {
class CountdownTimer;
}

// Says why the server cannot be reached. The caller adds its buttons and shows it.
class ConnectionErrorDialog : public Zarn::View {
public:
    Ref<Text> m_textTitle;
    Ref<Text> m_textBody;
    Ref<Object> m_timerContent;
    Ref<Zarn::CountdownTimer> m_timer;
    Ref<Object> m_buttonParent;
    Template<CustomizableButton> m_buttonPrefab;
    Ref<Object> m_communityContent;

    // With an end time it counts down to that.
    static ConnectionErrorDialog& Create(std::string title, std::string body, std::optional<DateTime> endTime,
                                         bool showCommunityCTA);

    void AddButton(std::string text, Action onClick, CustomizableButton::Color color,
                   std::function<bool()> shortcut = nullptr);
};
