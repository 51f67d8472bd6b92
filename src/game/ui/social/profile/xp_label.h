#pragma once

#include "engine/scene/object.h"

class Button;
class NotificationBadge;
class Slider;
class Text;

// The player's level, and the experience toward the next.
class XPLabel : public Component {
public:
    bool m_clickable = false;
    Ref<Button> m_button;
    Ref<Text> m_textXP;
    Ref<Text> m_textLevel;
    Ref<Slider> m_slider;
    Ref<NotificationBadge> m_notification;
    // Optional: shown while the badge has something to tell.
    Ref<Object> m_highlight;

    void Refresh();

private:
    void OnEnable() override;
};
