#pragma once

namespace Zarn {
class LoadableAssetsConfig;
}

// Lists a block for each size, and offers an animated visual for any picture in assets/art/icons.
void AddBlockTemplates(Zarn::LoadableAssetsConfig& assets);
