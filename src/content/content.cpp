#include "content/content.h"

#include "content/bootstrap_content.h"
#include "engine/scene/scenes.h"
#include "game/data/game_data.h"
#include "zarn/data/localization.h"

void InstallContent() {
    Scenes::Register("Start", [](Object&) {});
    Zarn::BootstrapConfig::Install(MakeBootstrapConfig());
    GameData::Register();
}

void StartGame() {
    Zarn::Localization::Init();
    Zarn::Bootstrap::OnBeforeSceneLoad();
    Scenes::Load(0);
}
