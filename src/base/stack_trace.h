#pragma once

#include <string>
#include <vector>

namespace StackTrace {

// The functions that called this one, innermost first: demangled names where the program's file or a library's exports
// name them, otherwise the module and the offset in it.
std::vector<std::string> Current();

} // namespace StackTrace
