/*
 * Fills the registries of scenes, assets, game data and messages, and then starts the game;
 * InstallContent has to run before StartGame, which loads a scene from them.
 */
#include "content/content.h"

#include "content/bootstrap_content.h"
#include "content/loadable_assets.h"
#include "content/scenes/scenes.h"
#include "content/startup/developer_templates.h"
#include "engine/scene/scenes.h"
#include "game/data/game_data.h"
#include "protocol/game_messages.h"
#include "zarn/data/localization.h"
#include "zarn/net/connection.h"
#include "zarn/net/env_selector.h"

void InstallContent() {
    // Registered first, since StartGame asks for scene 0.
    Scenes::Register("Start", BuildStartScene);
    Scenes::Register("Home", BuildHomeScene);
    Zarn::BootstrapConfig::Install(MakeBootstrapConfig());
    InstallLoadableAssets();
    GameData::Register();
    Zarn::EnvSelector::SetPickerTemplate(EnvSelectorTemplate);
    Zarn::Connection::SetGameMessages(Protocol::GameMessages());
}

void StartGame() {
    Zarn::Localization::Init();
    Zarn::Bootstrap::OnBeforeSceneLoad();
    Scenes::Load(0);
}
