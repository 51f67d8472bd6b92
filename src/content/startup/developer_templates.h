#pragma once

#include "engine/scene/template.h"

namespace Zarn {
class EnvSelectorUI;
}

// The developer menu, the log console and the error toasts, on a canvas of their own.
extern const Template<> DeveloperToolsTemplate;
extern const Template<Zarn::EnvSelectorUI> EnvSelectorTemplate;
