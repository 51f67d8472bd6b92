#pragma once

// The kit, and the builders of the widgets that many screens share.

#include "content/common/buttons.h"
#include "content/common/labels.h"
#include "content/common/popups.h"
#include "content/common/scrolling.h"
#include "content/common/selectors.h"
