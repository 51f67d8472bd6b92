#include "content/content.h"

#include "engine/scene/scenes.h"

void InstallContent() {
    Scenes::Register("Start", [](Object&) {});
}

void StartGame() {
    Scenes::Load(0);
}
