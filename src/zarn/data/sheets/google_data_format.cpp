/*
 * Reads and writes the stored form of a sheet. Construction checks the text, splits off the
 * timestamp line and hashes what follows; the cells are only split when Parse is called. The
 * timestamp is not part of the hash, so equal cells give equal hashes whatever their stamps.
 */
#include "zarn/data/sheets/google_data_format.h"

#include "base/strings.h"
#include "platform/encoding.h"
#include "platform/text/unicode.h"
#include "zarn/data/sheets/cell_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Zarn {
namespace {

constexpr char CellSeparator = '\x1E';
constexpr char CellLineBreak = '\x1A';

std::size_t TimestampEnd(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        throw std::runtime_error("The sheet has no timestamp line");
    }
    return end;
}

// Needs at least one row, whose width sets the number of columns. Cells beyond that width are
// dropped.
SheetRows Transposed(SheetRows rows) {
    SheetRows columns(rows.front().size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() < columns.size()) {
            throw std::runtime_error(fmt::format("Row {} of a transposed sheet is shorter than the first", row + 1));
        }
        for (std::size_t column = 0; column < columns.size(); ++column) {
            columns[column].push_back(std::move(rows[row][column]));
        }
    }
    return columns;
}

void AppendCell(std::string& data, std::string_view cell) {
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // Of a "\r\n" pair the first half is skipped and the second becomes the mark, so both
        // kinds of line break are stored alike. A raw line feed would start a new row.
        if (cell.substr(i, 2) != "\r\n") {
            data += cell[i] == '\n' ? CellLineBreak : cell[i];
        }
    }
}

} // namespace

GoogleDataFormat::GoogleDataFormat(std::string_view text) {
    if (!Unicode::IsValid(text)) {
        throw std::runtime_error("The sheet is not valid UTF-8");
    }
    const std::size_t end = TimestampEnd(text);
    try {
        m_timestamp = CellText::ParseInteger<std::int64_t>(text.substr(0, end));
    } catch (const std::invalid_argument&) {
        // std::invalid_argument is no std::runtime_error, which is what GoogleDataFormatProvider
        // catches for a damaged sheet.
        throw std::runtime_error("The sheet's timestamp is not an integer");
    }
    m_data = text.substr(end + 1);
    m_hash = ComputeHash(m_data);
}

SheetRows GoogleDataFormat::Parse(bool transpose) const {
    SheetRows rows;
    for (const std::string& line : Strings::Split(m_data, '\n')) {
        for (std::string& cell : rows.emplace_back(Strings::Split(line, CellSeparator))) {
            // Line breaks come back only after the splitting, or they would be taken for ends of
            // rows.
            std::ranges::replace(cell, CellLineBreak, '\n');
        }
    }
    return transpose ? Transposed(std::move(rows)) : std::move(rows);
}

std::string GoogleDataFormat::ComputeHash(std::string_view data) {
    return Encoding::ToBase64(Encoding::Md5(data));
}

std::string GoogleDataFormat::ParseHash(std::string_view text) {
    return ComputeHash(text.substr(TimestampEnd(text) + 1));
}

GoogleDataFormat::Written GoogleDataFormat::Write(const SheetRows& values, std::int64_t timestamp) {
    std::string data;
    for (const auto& row : values) {
        // The line feed goes between rows, with none after the last.
        if (&row != &values.front()) {
            data += '\n';
        }
        for (std::size_t column = 0; column < values.front().size(); ++column) {
            if (column > 0) {
                data += CellSeparator;
            }
            // A short row still gets its separators, so its cells stay under their headers.
            if (column < row.size()) {
                AppendCell(data, Unicode::Trim(row[column]));
            }
        }
    }
    // The hash is the one that Hash() returns when this text is read back.
    return {fmt::format("{}\n{}", timestamp, data), ComputeHash(data)};
}

} // namespace Zarn
