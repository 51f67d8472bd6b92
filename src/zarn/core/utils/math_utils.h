#pragma once

#include <vector>

namespace Zarn {

class Xoshiro128;

// Ways to split a count into parts.
namespace MathUtils {

// Parts as equal as can be, the larger ones first: 10 into 4 is 3, 3, 2, 2.
std::vector<int> PartitionUniform(int count, int partitionCount);
// Positive parts of random sizes. Throws when the count is too small to give each part one.
std::vector<int> PartitionRandom(int count, int partitionCount, Xoshiro128& random);

} // namespace MathUtils
} // namespace Zarn
