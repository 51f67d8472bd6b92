#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

// Rows of cells, the header row first.
using SheetRows = std::vector<std::vector<std::string>>;

// One sheet file: a line with the version stamp, then the rows. Line feeds separate the rows and U+001E the cells;
// U+001A stands for a line break inside a cell.
class GoogleDataFormat {
public:
    struct Written {
        std::string Text;
        std::string Hash;
    };

    // Throws when the text is not UTF-8 or does not begin with a line that holds an integer.
    explicit GoogleDataFormat(std::string_view text);

    // A larger value means a newer sheet.
    std::int64_t Timestamp() const { return m_timestamp; }
    const std::string& Hash() const { return m_hash; }
    const std::string& Data() const { return m_data; }

    // Transposing turns columns into rows, and throws when a row is shorter than the first.
    SheetRows Parse(bool transpose) const;

    // The MD5 digest in Base64.
    static std::string ComputeHash(std::string_view data);
    // The hash of a whole file's data part.
    static std::string ParseHash(std::string_view text);
    // Cells are trimmed, and every row is padded or cut to the width of the first.
    static Written Write(const SheetRows& values, std::int64_t timestamp);

private:
    std::int64_t m_timestamp = 0;
    std::string m_hash;
    std::string m_data;
};

} // namespace Zarn
