#include "zarn/data/table.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zarn {

void ThrowNoRowWithID(int id) {
    throw std::out_of_range(fmt::format("The table has no row with ID {}", id));
}

} // namespace Zarn
