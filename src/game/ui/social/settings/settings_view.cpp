/*
 * Holds the parts of the settings screen. A tab builds its controls from the settings rows of its
 * group when it starts, while the action components are called by buttons and either open a web
 * address from the game data or show another view.
 */
#include "game/ui/social/settings/settings_view.h"

#include "game/ui/social/guild/guild_info_view.h"

#include "engine/async/random.h"
#include "engine/scene/application.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/data/rows/config_rows.h"
#include "game/ui/common/popups/generic_dialog.h"
#include "game/ui/social/account/account_settings.h"
#include "platform/browser.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/settings/settings_control.h"

void SettingsTab::OnStart() {
    m_textTitle->SetTextID(m_groupID);
    std::map<int, Zarn::SettingsControl*> controls;
    for (const Ptr<const Zarn::SettingsRow> row : GameData::Settings) {
        if (row->Group == m_groupID && row->Control) {
            // A parent has to come earlier in the table and belong to the same group, since a
            // lookup of one not yet built gives null and the control is then prepared without a
            // parent.
            Zarn::SettingsControl* parent = row->ParentToggle ? controls[row->ParentToggle->ID] : nullptr;
            controls[row->ID] = &row->Control.Instantiate(*m_parent);
            controls[row->ID]->Prepare(row, parent);
        }
    }
}

void SettingsActions::OpenPrivacyPolicy() {
    Browser::Open(GameData::Config->PrivacyURL);
}

void SettingsActions::OpenSupport() {
    Browser::Open(GameData::Config->SupportURL);
}

void SettingsActions::OpenDiscord() {
    Browser::Open(GameData::Config->DiscordURL);
}

void SettingsActions::DeleteAccount() {
    Zarn::View::Create<AccountDeleteDialog>().Show();
}

void SettingsActions::OpenInviteFriends() {
    Zarn::View::Create<InvitePlayersView>().Show();
}

void ShowQuitDialog::Show() {
    auto& dialog = GenericDialog::Create("MI_QUIT_QUESTION", {}, false, "Overlay");
    // The back key answers No, so pressing it again does not quit.
    dialog.AddButton("MI_NO", Bind(&dialog, &GenericDialog::Close), CustomizableButton::Color::Orange,
                     CustomizableButton::BackKey);
    dialog.AddButton("MI_YES", &Application::Quit, CustomizableButton::Color::Red);
    dialog.Show();
}

void Credits::OnEnable() {
    // The draw has to be 0 or 1: 0 shows the names as stored, and 1 swaps them, because 1 - 1 is
    // 0.
    const int first = Random::Range(0, 2);
    m_textName1->SetText(m_names[first]);
    m_textName2->SetText(m_names[1 - first]);
}

void OpenURL::Prepare(std::string text, std::string url) {
    m_text->SetTextID(std::move(text));
    m_url = std::move(url);
}

void OpenURL::OnClick() {
    Browser::Open(m_url);
}
