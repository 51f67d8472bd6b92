#pragma once

namespace Zarn {
class LoadableAssetsConfig;
}

// Lists the hero's projectiles and the monsters'.
void AddProjectileTemplates(Zarn::LoadableAssetsConfig& assets);
