#include "content/content.h"

#include "content/bootstrap_content.h"
#include "content/loadable_assets.h"
#include "engine/scene/scenes.h"
#include "game/data/game_data.h"
#include "protocol/game_messages.h"
#include "zarn/data/localization.h"
#include "zarn/net/connection.h"

void InstallContent() {
    Scenes::Register("Start", [](Object&) {});
    Zarn::BootstrapConfig::Install(MakeBootstrapConfig());
    InstallLoadableAssets();
    GameData::Register();
    Zarn::Connection::SetGameMessages(Protocol::GameMessages());
}

void StartGame() {
    Zarn::Localization::Init();
    Zarn::Bootstrap::OnBeforeSceneLoad();
    Scenes::Load(0);
}
