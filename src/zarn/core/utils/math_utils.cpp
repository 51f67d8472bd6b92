/*
 * Splits a count either by division, with the remainder spread over the first parts, or by cutting
 * it at distinct random points and taking the distances between them.
 */
#include "zarn/core/utils/math_utils.h"

#include "zarn/core/utils/xoshiro128.h"

#include <fmt/format.h>

#include <numeric>
#include <set>
#include <stdexcept>

namespace Zarn::MathUtils {

std::vector<int> PartitionUniform(int count, int partitionCount) {
    std::vector<int> parts;
    for (int i = 0; i < partitionCount; ++i) {
        parts.push_back(count / partitionCount + (i < count % partitionCount ? 1 : 0));
    }
    return parts;
}

std::vector<int> PartitionRandom(int count, int partitionCount, Xoshiro128& random) {
    if (count < partitionCount) {
        throw std::runtime_error(fmt::format("Can not partition {} into {} partitions", count, partitionCount));
    }
    // A cut never falls before the last unit, so drawing could not find enough of them.
    if (count == partitionCount && partitionCount >= 3) {
        return std::vector<int>(partitionCount, 1);
    }
    std::set<int> cuts;
    // The set drops repeated cuts, so the number of draws depends on what the generator gives.
    while (std::ssize(cuts) + 1 < partitionCount) {
        cuts.insert(random.Range(1, count - 1));
    }
    std::vector<int> parts(cuts.begin(), cuts.end());
    parts.push_back(count);
    // Cuts at 3 and 7 of 10 make 3, 7, 10 and so the parts 3, 4, 3.
    std::adjacent_difference(parts.begin(), parts.end(), parts.begin());
    return parts;
}

} // namespace Zarn::MathUtils
