#include "content/content.h"

#include "content/bootstrap_content.h"
#include "engine/scene/scenes.h"
#include "zarn/data/localization.h"

void InstallContent() {
    Scenes::Register("Start", [](Object&) {});
    Zarn::BootstrapConfig::Install(MakeBootstrapConfig());
}

void StartGame() {
    Zarn::Localization::Init();
    Zarn::Bootstrap::OnBeforeSceneLoad();
    Scenes::Load(0);
}
