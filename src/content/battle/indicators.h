#pragma once

#include "base/math.h"

class LevelBlock;
class LevelObjectIndicator;
class Object;

// The health bar and the floating numbers. The hero's bar lies in a group of its own, by which it is shown and hidden.
LevelObjectIndicator& AddHeroIndicator(Object& hero);
LevelObjectIndicator& AddBlockIndicator(Object& parent, LevelBlock& block, Vec2 blockSize);
