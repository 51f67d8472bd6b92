/*
 * Turns the text of one cell into a field of a row by handing it to the field's own Read function,
 * together with this reader. Parse failures go to the loader's error log and do not end the load.
 * References are not resolved here: they wait in the loader's m_refs, along with a description of
 * where they came from.
 */
#include "zarn/data/sheets/cell_reader.h"

#include "zarn/data/sheets/cell_text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zarn {

CellReader::CellReader(DataLoader& loader, const RowType& type, const FieldData& field, std::string_view sheet,
                       std::size_t rowNumber)
    : m_loader(loader), m_type(type), m_field(field), m_sheet(sheet), m_rowNumber(rowNumber),
      m_referenceName(field.Name), m_optional(field.Options.optional) {}

// A blank cell, which includes one of white space alone, never reaches the parser, so the field
// keeps the value it had.
void CellReader::Read(void* row, std::string_view text) {
    if (!CellText::IsBlank(text)) {
        m_field.Read(row, text, *this);
    } else if (!m_field.IsNullable && !m_optional) {
        m_loader.m_logError(fmt::format("Missing '{}' (Type: '{}' Column: '{}' Row: {} File: '{}')", m_field.TypeName,
                                        m_type.Name, m_field.Name, m_rowNumber, m_sheet));
    }
}

bool CellReader::TryParse(std::string_view text, const std::function<void()>& parse) {
    const auto reason = Attempt(parse);
    if (reason) {
        m_loader.m_logError(
            fmt::format("Failed to parse '{}' as '{}' (Type: '{}' Column: '{}' Row: {} File: '{}' Reason: '{}')", text,
                        m_field.TypeName, m_type.Name, m_field.Name, m_rowNumber, m_sheet, *reason));
    }
    return !reason;
}

bool CellReader::TryParseElement(std::string_view text, std::string_view typeName, std::size_t index,
                                 const std::function<void()>& parse) {
    const auto reason = Attempt(parse);
    if (reason) {
        m_loader.m_logError(fmt::format(
            "Failed to parse '{}' as {} (Type: '{}' Column: '{}' Row: {} Element: {}) File: '{}' Reason: '{}')", text,
            typeName, m_type.Name, m_field.Name, m_rowNumber, index, m_sheet, *reason));
    }
    return !reason;
}

std::optional<std::string> CellReader::Attempt(const std::function<void()>& parse) {
    const std::size_t queued = m_loader.m_refs.size();
    try {
        parse();
        return std::nullopt;
    } catch (const std::exception& error) {
        // The parser may have queued references before it threw. With 5 queued before and 7 now,
        // the last 2 are dropped, so none is filled in later for a value that failed.
        m_loader.m_refs.resize(queued);
        return error.what();
    }
}

void CellReader::QueueReference(const RowType& type, std::string_view text, bool isArray, void* field,
                                SetRows setRows) {
    // Without isArray the whole text is one key, even if it contains ';'. The keys are copied
    // below, so the queue does not depend on the cell's text staying alive.
    const auto keys = isArray ? CellText::SplitArray(text) : std::vector{text};
    m_loader.m_refs.push_back({
        .Type = &type,
        .IDs = std::vector<std::string>(keys.begin(), keys.end()),
        .IsArray = isArray,
        .IsOptional = m_optional,
        .Place = fmt::format("referenced by column '{}' on row {} in '{}'", m_referenceName, m_rowNumber, m_sheet),
        .Field = field,
        .SetValue = setRows,
    });
}

// The name changes only where a queued reference says it comes from; parse errors still name the
// column. The copy is never optional, so an optional column does not excuse an unknown key inside
// its tuple.
CellReader CellReader::TupleField(std::string_view name) const {
    CellReader reader = *this;
    reader.m_referenceName = name;
    reader.m_optional = false;
    return reader;
}

std::string CellReader::AssetPath(std::string_view text) const {
    const std::string_view folder = m_field.Options.folder;
    return folder.empty() ? std::string(text) : fmt::format("{}/{}", folder, text);
}

void CellReader::ReportMissingAsset(std::string_view text) const {
    if (!m_optional) {
        throw std::runtime_error(
            fmt::format("Failed to find LoadableAsset '{}' (Type: '{}' Column: '{}' Row: {} File:'{}')",
                        AssetPath(text), m_type.Name, m_field.Name, m_rowNumber, m_sheet));
    }
}

} // namespace Zarn
