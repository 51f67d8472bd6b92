#pragma once

#include "engine/scene/object.h"

#include <deque>
#include <optional>

class Animator;
class Image;
class SFXParams;
class Sprite;
class Text;

// The banners that slide in at the top, one at a time.
class GameNotifications : public Component {
public:
    // The texts are identifiers or ready texts. Without a sprite or a sound, the default is used.
    struct Notification {
        std::optional<std::string> Title;
        std::optional<std::string> Body;
        Ptr<const ::Sprite> Sprite;
        Ptr<const SFXParams> SFX;
        float Duration = 0;
    };

    Ref<Text> m_textTitle;
    Ref<Text> m_textBody;
    Ptr<const SFXParams> m_notificationSFX;
    Ref<Image> m_icon;
    Ptr<const Sprite> m_defaultSprite;
    // Has a bool "In".
    Ref<Animator> m_animator;

    void Enqueue(std::optional<std::string> title, std::optional<std::string> body, Ptr<const Sprite> icon,
                 Ptr<const SFXParams> sfx, float duration);

private:
    Routine DisplaySequence();
    void Display(const Notification& notification);

    std::deque<Notification> m_notifications;
    bool m_isDisplaying = false;
};
