#pragma once

namespace Zarn {

// How a modifier changes a value. Mul values are summed before they multiply, Prod values multiply one by one;
// Cup is a lower bound and Cap an upper one.
enum class StatOperation { Add, Mul, Prod, Cup, Cap };

} // namespace Zarn
