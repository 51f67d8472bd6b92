#pragma once

#include "zarn/core/bootstrap.h"

// The services that live on the "Bootstrap" object.
Zarn::BootstrapConfig MakeBootstrapConfig();
