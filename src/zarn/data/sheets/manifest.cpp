#include "zarn/data/sheets/manifest.h"

#include "platform/encoding.h"
#include "platform/text/unicode.h"

namespace Zarn::Manifest {

bool NameOrder::operator()(const std::string& a, const std::string& b) const {
    // Names that differ only in case are still different sheets.
    const int order = Unicode::CompareIgnoreCase(a, b);
    return order != 0 ? order < 0 : a < b;
}

std::string ComputeHash(std::string_view bytes) {
    return Encoding::Md5(bytes);
}

std::string ConcatenateByteArrays(const std::vector<std::string>& arrays) {
    std::string bytes;
    for (const std::string& array : arrays) {
        bytes += array;
    }
    return bytes;
}

std::string ComputeCombinedHash(const std::vector<std::string>& digests) {
    return ComputeHash(ConcatenateByteArrays(digests));
}

} // namespace Zarn::Manifest
