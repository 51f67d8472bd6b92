#pragma once

#include "content/kit/kit.h"

class CountryFlag;
class PlayerTagLabel;

namespace Kit {

// One line that a player wrote, and so without markup.
Text& PlayerText(Node parent, std::string name, TextOptions options = {.outline = true});
CountryFlag& Flag(Node parent, std::string name, float height = 48);
// A pill that copies its tag when it is clicked.
PlayerTagLabel& PlayerTag(Node parent, std::string name);

} // namespace Kit
