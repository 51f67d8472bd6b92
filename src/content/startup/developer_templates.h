#pragma once

#include "engine/scene/template.h"

namespace Zarn {
class DebugButton;
class EnvSelectorUI;
} // namespace Zarn

// The developer menu, the log console and the error toasts, on a canvas of their own.
extern const Template<> DeveloperToolsTemplate;
extern const Template<Zarn::DebugButton> DebugButtonTemplate;
extern const Template<Zarn::EnvSelectorUI> EnvSelectorTemplate;
