/*
 * Gives other code the templates of the account, profile and settings screens without their
 * builders or the headers of the views.
 */
#pragma once

#include "engine/scene/template.h"

// Declarations are enough, because naming Template<T> in an extern declaration does not need T to
// be complete.
class AccountDeleteDialog;
class AccountSyncDialog;
class AccountView;
class InsertNameDialog;
class ProfileView;
class SettingsView;

namespace Zarn {
class LoadableAssetsConfig;
}

extern const Template<AccountView> AccountViewTemplate;
extern const Template<ProfileView> ProfileViewTemplate;
extern const Template<InsertNameDialog> NameDialogTemplate;
extern const Template<AccountSyncDialog> AccountSyncDialogTemplate;
extern const Template<AccountDeleteDialog> AccountDeleteDialogTemplate;
extern const Template<SettingsView> SettingsViewTemplate;

// Lists the controls that a settings row can name.
void AddSettingsControls(Zarn::LoadableAssetsConfig& assets);
