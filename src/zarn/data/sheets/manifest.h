#pragma once

#include <string>
#include <string_view>
#include <vector>

// The hash by which client and server tell whether they hold the same sheets. Digests are raw bytes.
namespace Zarn::Manifest {

// The order in which the sheets' digests are combined: by name, without regard to case.
struct NameOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};

std::string ComputeHash(std::string_view bytes);
std::string ConcatenateByteArrays(const std::vector<std::string>& arrays);
std::string ComputeCombinedHash(const std::vector<std::string>& digests);

} // namespace Zarn::Manifest
