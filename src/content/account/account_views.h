#pragma once

#include "engine/scene/template.h"

namespace Zarn {
class LoadableAssetsConfig;
}

extern const Template<> AccountViewTemplate;
extern const Template<> ProfileViewTemplate;
extern const Template<> NameDialogTemplate;
extern const Template<> AccountSyncDialogTemplate;
extern const Template<> AccountDeleteDialogTemplate;
extern const Template<> SettingsViewTemplate;

// Lists the controls that a settings row can name.
void AddSettingsControls(Zarn::LoadableAssetsConfig& assets);
