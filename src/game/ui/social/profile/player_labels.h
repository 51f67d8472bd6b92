#pragma once

#include "base/color.h"
#include "engine/scene/component.h"
#include "protocol/account.h"

class Button;
class NotificationBadge;
class Slider;
class Text;

std::optional<std::string> GuildNameOf(const Protocol::PlayerProfile& profile);
// Hides the text's object when there is no guild.
void ShowGuildName(Text& text, const std::optional<std::string>& name);

// A rating and a change of it. Either text may be left out.
class TrophyLabel : public Component {
public:
    // Follows the player's own rating.
    bool m_representsPlayer = false;
    Ref<Text> m_textTrophies;
    Ref<Text> m_textDelta;
    Color m_positiveColor;
    Color m_negativeColor;
    Color m_neutralColor;

    // Always with a sign, and with a decimal when it is small.
    static std::string FormatDelta(float delta);

    void Prepare(std::optional<float> rating, std::optional<float> delta);

protected:
    void OnEnable() override;

private:
    void Refresh();
};

// The player's level, and the way to the next one.
class XPLabel : public Component {
public:
    bool m_clickable = false;
    Ref<Button> m_button;
    Ref<Text> m_textXP;
    Ref<Text> m_textLevel;
    Ref<Slider> m_slider;
    Ref<NotificationBadge> m_notification;
    // Optional: shown while the badge has something to count.
    Ref<Object> m_highlight;

    void OnClick();

protected:
    void OnEnable() override;

private:
    void Refresh();
};

// The player's own name.
class PlayerNameLabel : public Component {
public:
    Ref<Text> m_text;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

// A player's tag, which a click copies.
class PlayerTagLabel : public Component {
public:
    Ref<Text> m_text;

    void Prepare(const std::optional<std::string>& tag);
    void OnClick();

private:
    std::string m_tag;
};
