#pragma once

#include <string>
#include <utility>
#include <vector>

// Header names and values, in the order in which they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
