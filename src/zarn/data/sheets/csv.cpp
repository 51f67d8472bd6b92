/*
 * Splits CSV text into rows of cells in a single pass, once the whole text has proved to be valid
 * UTF-8. The reader's methods share one position, which Take moves only when the expected token is
 * next, so alternatives can be tried in turn. Any error ends the reading with an exception.
 */
#include "zarn/data/sheets/csv.h"

#include "platform/text/unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Zarn {
namespace {

// A cursor over CSV text.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : m_text(text) {}

    SheetRows ReadRows() {
        SheetRows rows;
        Take("\xEF\xBB\xBF"); // Spreadsheet programs begin their files with a byte order mark.
        while (!AtEnd()) {
            // ReadRow consumes the line end of its own row, so one found here belongs to an empty
            // line. A line of commas alone is still a row of empty cells.
            if (TakeLineEnd()) {
                continue;
            }
            // A quoted cell can span lines, so the start is kept for the message.
            const std::size_t start = m_position;
            rows.push_back(ReadRow());
            if (rows.back().size() > rows.front().size()) {
                Fail(start, fmt::format("{} cells, but the first row has {}", rows.back().size(), rows.front().size()));
            }
        }
        return rows;
    }

private:
    std::vector<std::string> ReadRow() {
        std::vector<std::string> row;
        do {
            row.push_back(Take("\"") ? ReadQuoted() : ReadPlain());
        } while (Take(","));
        // This also catches text after a closing quote, as in "a"b.
        if (!AtEnd() && !TakeLineEnd()) {
            Fail(m_position, "expected a comma or the end of the line");
        }
        return row;
    }

    std::string ReadPlain() {
        const std::size_t start = m_position;
        m_position = std::min(m_text.find_first_of(",\r\n", start), m_text.size());
        return std::string(m_text.substr(start, m_position - start));
    }

    std::string ReadQuoted() {
        const std::size_t start = m_position;
        std::string cell;
        while (!AtEnd()) {
            // The doubled quote must be tried first, or its first half would close the cell.
            // Commas and line breaks are copied as they are.
            if (Take("\"\"")) {
                cell += '"';
            } else if (Take("\"")) {
                return cell;
            } else {
                cell += m_text[m_position++];
            }
        }
        Fail(start, "the quotation is never closed");
    }

    bool AtEnd() const { return m_position == m_text.size(); }
    bool TakeLineEnd() { return Take("\n") || Take("\r\n"); }

    bool Take(std::string_view token) {
        if (!m_text.substr(m_position).starts_with(token)) {
            return false;
        }
        m_position += token.size();
        return true;
    }

    [[noreturn]] void Fail(std::size_t position, std::string_view reason) const {
        // Lines count from 1.
        const auto line = std::ranges::count(m_text.substr(0, position), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, reason));
    }

    std::string_view m_text;
    std::size_t m_position = 0;
};

} // namespace

SheetRows ParseCsv(std::string_view text) {
    if (!Unicode::IsValid(text)) {
        throw std::runtime_error("the file is not valid UTF-8");
    }
    return CsvReader(text).ReadRows();
}

} // namespace Zarn
