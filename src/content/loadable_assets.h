#pragma once

// Registers every asset that a sheet or a widget names by path.
void InstallLoadableAssets();
