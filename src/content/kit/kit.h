#pragma once

// Everything that a template's builder needs.

#include "content/kit/views.h"
#include "engine/scene/template.h"
