/*
 * Builds the settings screen and, separately, the row controls that settings can use. The screen
 * has a scrolling list: the audio and game sections get only a title and a group ID, while the
 * languages, account and about parts are built in full. Presses that belong to the screen as a
 * whole go to one SettingsActions on the root, which is therefore made before the sections that
 * bind to it. The row controls are not placed on the screen here; AddSettingsControls registers
 * their templates as assets under names.
 */
#include "content/account/account_views.h"

#include "content/home/player_labels.h"
#include "content/home/top_bar.h"
#include "content/kit/kit.h"
#include "content/startup/sign_in_buttons.h"
#include "engine/ui/canvas_group.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/ui/social/account/account_settings.h"
#include "game/ui/social/account/sign_in_button.h"
#include "game/ui/social/settings/language_selection.h"
#include "game/ui/social/settings/settings_view.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/ui/fact_texts.h"
#include "zarn/ui/settings/settings_multi_toggle.h"
#include "zarn/ui/settings/settings_slider.h"
#include "zarn/ui/settings/settings_toggle.h"

namespace {

// Shared by the setting rows, the choice plates and the link buttons, so changing it resizes them
// all.
constexpr float RowHeight = 96;
constexpr float ControlWidth = 500;
constexpr LineOptions Choices{.spacing = 16, .expand = true};

// A row with the setting's name, to which the caller adds the widget.
template <class Control>
Control& MakeControl(Object& root) {
    // The layout goes on the root itself, so the name label and the widget that the caller adds
    // later become neighbours in one row.
    root.Add<RowLayout>(LineOptions{.spacing = Metrics::Spacing});
    auto& control = Kit::Size(root, -1, RowHeight).Add<Control>();
    control.m_canvasGroup = root.Add<CanvasGroup>();
    control.m_text = Kit::Label(root, "Name", {}, {.color = Palette::Ink, .align = TextAlign::Left});
    // The name flexes, while the slider and the choices are given ControlWidth, so the widgets of
    // different rows keep the same width whatever the length of the name.
    Kit::FlexWidth(*control.m_text);
    return control;
}

// Gives `root` the look of one choice among several: the plates for when it is chosen and for when it is not.
std::pair<Ref<Object>, Ref<Object>> MakeChoice(Object& root) {
    Kit::FlexWidth(Kit::Size(root, -1, RowHeight));
    // Made in the order off, on but returned as on, off. Callers unpack by position, so swapping
    // the pair would show the chosen look on the choices that are not chosen.
    Object& off = Kit::Backed(Kit::Group(root, "Off"), Shapes::Outlined(Palette::Grey)).Owner();
    Object& on = Kit::Backed(Kit::Group(root, "On"), Shapes::Outlined(Palette::Green)).Owner();
    return {on, off};
}

void BuildChoiceButton(Object& root) {
    auto& button = root.Add<Zarn::SettingsMultiToggleButton>();
    button.m_toggle = root.Add<Toggle>();
    // The Toggle gets both plates and can switch between them; the language button below has no
    // Toggle and gives its plates to its own component.
    std::tie(button.m_toggle->m_onContent, button.m_toggle->m_offContent) = MakeChoice(root);
    button.m_text = Kit::Label(root, "Text", {}, {.outline = true});
    // Clear of the plate's rim, so that a long choice shrinks rather than touches it.
    Kit::Stretch(*button.m_text, {14, 0, 14, 0});
}

void BuildLanguageToggle(Object& root) {
    auto& toggle = root.Add<LanguageToggle>();
    std::tie(toggle.m_enabled, toggle.m_disabled) = MakeChoice(root);
    toggle.m_textLanguage = Kit::Value(root, "Text");
    // Without a Toggle, the press is passed on to OnPress, and the component has to change the
    // plates itself.
    Kit::OnClick(Kit::Pressable(root), toggle, &LanguageToggle::OnPress);
}

const Template<Zarn::SettingsMultiToggleButton> ChoiceButtonTemplate("Choice", BuildChoiceButton);
const Template<LanguageToggle> LanguageToggleTemplate("Language", BuildLanguageToggle);

// One builder for the two switch rows, which differ only in the component that MakeControl adds.
template <class Control>
void BuildToggle(Object& root) {
    auto& control = MakeControl<Control>(root);
    control.m_toggle = Kit::Switch(root, "Switch");
}

void BuildSlider(Object& root) {
    auto& control = MakeControl<Zarn::SettingsSlider>(root);
    control.m_slider = Kit::HandleSlider(root, "Slider");
    Kit::Size(*control.m_slider, ControlWidth, -1);
}

void BuildMultiToggle(Object& root) {
    auto& control = MakeControl<Zarn::SettingsMultiToggle>(root);
    // The row of choices starts empty. The toggle group sits on that same row object, and the
    // control gets the button template from which choices can be made.
    control.m_container = Kit::Size(Kit::Row(root, "Choices", Choices), ControlWidth, -1);
    control.m_toggleGroup = control.m_container->Add<ToggleGroup>();
    control.m_buttonTemplate = ChoiceButtonTemplate;
}

// Each name here becomes part of an asset key, so renaming an entry changes the key under which
// its control is found.
const Template<> ControlTemplates[] = {
    {"Toggle", BuildToggle<Zarn::SettingsToggle>},
    {"NotificationsToggle", BuildToggle<Zarn::SettingsNotificationsToggle>},
    {"Slider", BuildSlider},
    {"MultiToggle", BuildMultiToggle},
};

Object& Section(Object& list, std::string name) {
    return Kit::Panel(list, std::move(name), Palette::Paper, {.spacing = 12, .padding = {40, 20, 40, 28}});
}

void AddGroup(Object& list, std::string name, std::string groupID) {
    Object& section = Section(list, std::move(name));
    auto& tab = section.Add<SettingsTab>();
    tab.m_groupID = std::move(groupID);
    tab.m_textTitle = Kit::Heading(section, "Title");
    // The section is its own parent for rows: whatever is added there joins the title in the same
    // panel.
    tab.m_parent = section;
}

void AddLanguages(Object& list) {
    Object& section = Section(list, "Languages");
    Kit::Heading(section, "Title", "MI_LANGUAGE");
    auto& languages = section.Add<LanguageSelection>();
    // As with the multiple choice row, only an empty parent and a template are handed over; no
    // language is named here.
    languages.m_toggleParent = Kit::Row(section, "Choices", Choices);
    languages.m_togglePrefab = LanguageToggleTemplate;
}

void AddAccount(Object& list, SettingsActions& actions) {
    Object& section = Section(list, "Account");
    Kit::Heading(section, "Title", "MI_ACCOUNT");
    Kit::OwnName(section, "Name");
    // The component sits on the section and keeps both sign-in controls. Both are built regardless
    // of the platform.
    auto& account = section.Add<AccountSettings>();
    account.m_apple = Kit::AppleSignIn(section);
    account.m_googlePlayGames = Kit::PlayGamesSignIn(section);
    Kit::OnClick(Kit::TextButton(section, "Delete Account", "MI_DELETE_ACCOUNT", Palette::Red, 104), actions,
                 &SettingsActions::DeleteAccount);
}

void AddAbout(Object& list, SettingsActions& actions) {
    Object& links = Kit::Row(list, "Links", {.spacing = 12});
    // Makes one link of the row. FlexWidth returns the object, so Get steps back to the button
    // that OnClick needs. The lambda holds `links` by reference and is used only within this
    // function.
    const auto link = [&](std::string name, std::string textID) -> Button& {
        return Kit::FlexWidth(Kit::TextButton(links, std::move(name), std::move(textID), Palette::Violet, RowHeight))
            .Get<Button>();
    };
    Kit::OnClick(link("Privacy", "MI_PRIVACY"), actions, &SettingsActions::OpenPrivacyPolicy);
    Kit::OnClick(link("Support", "MI_SUPPORT"), actions, &SettingsActions::OpenSupport);
    Kit::OnClick(link("Community", "MI_COMMUNITY"), actions, &SettingsActions::OpenDiscord);
    Button& website = link("Website", "MI_WEBSITE");
    // Unlike the other links, this one carries its own component, which is also the target of its
    // click, so the press does not pass through SettingsActions.
    auto& url = website.Owner().Add<OpenURL>();
    // Finds the label that TextButton created inside the button, so this has to come after the
    // button is made.
    url.m_text = website.Owner().FindInChildren<Zarn::TextLocalizer>();
    // Read once, while the screen is being built: the game data must be loaded by then, and a
    // later change does not reach a screen that already exists.
    url.m_url = GameData::Config->GameWebsiteURL;
    Kit::OnClick(website, url, &OpenURL::OnClick);
    Kit::OnClick(Kit::TextButton(list, "Invite Friends", "MI_INVITE_FRIENDS", Palette::Green, RowHeight), actions,
                 &SettingsActions::OpenInviteFriends);

    constexpr Kit::TextOptions Quiet{.size = Metrics::SmallText, .color = Palette::Muted};
    Object& makers = Kit::Row(list, "Credits", {.spacing = 12, .align = Align::Center});
    auto& credits = makers.Add<Credits>();
    Kit::Label(makers, "Caption", "MI_CREDITS", Quiet);
    // The names are filled in through the Credits component; only the "&" between them is fixed
    // text.
    credits.m_textName1 = Kit::Value(makers, "First", Quiet);
    Kit::Value(makers, "And", Quiet, "&");
    credits.m_textName2 = Kit::Value(makers, "Second", Quiet);

    Object& facts = Kit::Row(list, "Facts", {.spacing = Metrics::Spacing, .align = Align::Center});
    // Each component sits on the row and is given its label at once, so the two facts update
    // independently of each other.
    facts.Add<Zarn::ApplicationVersionText>().m_textVersion = Kit::Value(facts, "Version", Quiet);
    facts.Add<Zarn::PlayerIDText>().m_textPlayerID = Kit::Label(facts, "Player ID", "MI_PLAYER_ID_X", Quiet);
}

void BuildSettingsView(Object& root) {
    Kit::FullScreen<SettingsView>(root);
    auto& actions = root.Add<SettingsActions>();
    Kit::HideTopBar(root);
    Kit::Background(root);
    Object& column =
        Kit::Column(Kit::SafeArea(root), "Column", {.spacing = Metrics::Spacing, .padding = {Metrics::Margin, 24}});
    Kit::Header(column, "MI_SETTINGS");
    // Sections are added to the content object of the scrolling list, and the calls below set
    // their order.
    Object& list = Kit::List(column, "Sections", {.spacing = 20}).Content().Owner();
    AddGroup(list, "Audio", "SETTINGS_AUDIO");
    AddGroup(list, "Game", "SETTINGS_GAME");
    AddLanguages(list);
    AddAccount(list, actions);
    AddAbout(list, actions);
}

} // namespace

const Template<SettingsView> SettingsViewTemplate("Settings View", BuildSettingsView);

// Registers "Toggle" as "Settings/Toggle", and the others likewise. It reads the array of
// templates above, so it must run after this file's globals are constructed, not from the
// initialiser of a global elsewhere.
void AddSettingsControls(Zarn::LoadableAssetsConfig& assets) {
    for (const Template<>& control : ControlTemplates) {
        assets.Add("Settings/" + control.Name(), control);
    }
}
