#pragma once

#include "zarn/ui/view.h"

class Text;

namespace Zarn {
class TextLocalizer;
}

// The settings screen. Its sections do the work.
class SettingsView : public Zarn::View {};

// Opens the settings screen.
class ButtonSettings : public Component {
public:
    void OnClick() { Zarn::View::Create<SettingsView>().Show(); }
};

// The controls of one group of settings, as the game data lists them.
class SettingsTab : public Component {
public:
    Ref<Zarn::TextLocalizer> m_textTitle;
    // Also the identifier of the title.
    std::string m_groupID;
    Ref<Object> m_parent;

protected:
    void OnStart() override;
};

// What the settings screen's buttons do.
class SettingsActions : public Component {
public:
    void OpenPrivacyPolicy();
    void OpenSupport();
    void OpenDiscord();
    void DeleteAccount();
    void OpenInviteFriends();
};

// Asks whether to leave the game.
class ShowQuitDialog : public Component {
public:
    void Show();
};

// The makers' names, of which neither always comes first.
class Credits : public Component {
public:
    Ref<Text> m_textName1;
    Ref<Text> m_textName2;

protected:
    void OnEnable() override;

private:
    std::array<std::string, 2> m_names{"Odalie Quillfeather", "Barnaby Thistlewick"};
};

// A link to a web page.
class OpenURL : public Component {
public:
    Ref<Zarn::TextLocalizer> m_text;
    std::string m_url;

    void Prepare(std::string text, std::string url);
    void OnClick();
};
