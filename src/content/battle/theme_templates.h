#pragma once

namespace Zarn {
class LoadableAssetsConfig;
}

// Lists the grounds on which battles are fought.
void AddThemeTemplates(Zarn::LoadableAssetsConfig& assets);
