#pragma once

#include "zarn/data/data_loader.h"
#include "zarn/data/row_type.h"

namespace Zarn {

// One cell being read: knows its place for messages, and queues the references in it.
class CellReader {
public:
    using SetRows = void (*)(void* field, const std::vector<const void*>& rows);

    // Row numbers count the header as row 1.
    CellReader(DataLoader& loader, const RowType& type, const FieldData& field, std::string_view sheet,
               std::size_t rowNumber);

    // Fills the field of the row from the text.
    void Read(void* row, std::string_view text);

    // Each runs a parser. When that throws, the failure is logged, the references that it queued are dropped, and
    // the result is false.
    bool TryParse(std::string_view text, const std::function<void()>& parse);
    bool TryParseElement(std::string_view text, std::string_view typeName, std::size_t index,
                         const std::function<void()>& parse);

    // The field must stay where it is until the load is finished.
    void QueueReference(const RowType& type, std::string_view text, bool isArray, void* field, SetRows setRows);

    // The reader for one field of a tuple in this cell.
    CellReader TupleField(std::string_view name) const;

    bool ResolvesAssets() const { return m_loader.m_assets == AssetColumns::Resolve; }
    std::string AssetPath(std::string_view text) const;
    // Throws unless the column is optional.
    void ReportMissingAsset(std::string_view text) const;

private:
    // The reason for the failure, if there is one.
    std::optional<std::string> Attempt(const std::function<void()>& parse);

    DataLoader& m_loader;
    const RowType& m_type;
    const FieldData& m_field;
    std::string_view m_sheet;
    std::size_t m_rowNumber;
    std::string_view m_referenceName;
    bool m_optional;
};

} // namespace Zarn
