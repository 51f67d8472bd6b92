#pragma once

#include "zarn/data/sheets/google_data_format.h"

#include <string_view>

namespace Zarn {

// Reads the form in which sheets are edited (RFC 4180), skipping empty lines. Throws, naming the line, on a broken
// quotation and on a row wider than the first, which is what a comma outside quotes leads to.
SheetRows ParseCsv(std::string_view text);

} // namespace Zarn
