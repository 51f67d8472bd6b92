/*
 * Turns sheets into typed rows and connects the references between them. LoadRows fetches the
 * sheets of a table, and Parse creates their rows in m_arena, enters the keys in m_lookup and has
 * each cell read into its field. References wait in m_refs, because the row they name may come
 * from a table loaded later. Finish connects them and hands over the arena, so it has to come
 * after the last table.
 */
#include "zarn/data/data_loader.h"

#include "zarn/data/row_type.h"
#include "zarn/data/sheets/cell_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Zarn {
namespace {

// A field that the sheet has a column for.
struct BoundColumn {
    // The type in the chain that declares the field; Parse upcasts the row to it before the cell
    // is read.
    const RowType* Owner;
    const FieldData* Field;
    std::size_t ColumnIndex;
};

std::vector<std::string> SheetNames(const TableSource& source) {
    return source.sheets.empty() ? std::vector{source.name} : source.sheets;
}

std::vector<BoundColumn> GatherFieldData(const RowType& type, const std::vector<std::string>& header,
                                         const std::string& sheet, const ErrorLogger& logError) {
    std::vector<BoundColumn> columns;
    for (const RowType* owner = &type; owner; owner = owner->Base) {
        for (const FieldData& field : owner->Fields) {
            const auto found = std::ranges::find(header, field.ColumnName());
            if (found != header.end()) {
                columns.push_back({owner, &field, static_cast<std::size_t>(found - header.begin())});
            } else if (!field.IsNullable && !field.Options.optionalColumn) {
                logError(fmt::format("Column '{}' of type '{}' missing while parsing '{}' into '{}'",
                                     field.ColumnName(), field.TypeName, sheet, type.Name));
            }
        }
    }
    return columns;
}

// `base` must be `type` or one of its ancestors. A step may change the address, so a row pointer
// is valid only together with the type it was cast to.
void* Upcast(void* row, const RowType* type, const RowType* base) {
    for (; type != base; type = type->Base) {
        row = type->ToBase(row);
    }
    return row;
}

} // namespace

void DataLoader::LoadRoot(const AssetLoader& sheets) {
    if (!sm_root) {
        throw std::logic_error("No game data root is set");
    }
    sm_root(sheets);
}

void DataLoader::ThrowNotLoaded() {
    throw std::logic_error("The game data holds no table of the requested row type");
}

DataLoader::DataLoader(AssetLoader sheets, ErrorLogger logError, AssetColumns assets)
    : m_sheets(std::move(sheets)), m_logError(std::move(logError)), m_assets(assets) {}

std::vector<SheetRows> DataLoader::LoadSheets(const TableSource& source) {
    std::vector<SheetRows> sheets;
    for (const std::string& name : SheetNames(source)) {
        if (auto cells = Fetch(name, source.transpose)) {
            sheets.push_back(std::move(*cells));
        }
    }
    return sheets;
}

// A sheet that can not be fetched is logged and skipped as long as another one loads. A table with
// nothing but headers gives an empty list. The rows belong to the arena that Finish returns.
std::vector<const void*> DataLoader::LoadRows(const RowType& type, const TableSource& source) {
    Rows rows;
    bool fetchedAny = false;
    for (const std::string& name : SheetNames(source)) {
        if (const auto cells = Fetch(name, source.transpose)) {
            Parse(type, *cells, name, rows);
            fetchedAny = true;
        }
    }
    if (!fetchedAny) {
        throw std::runtime_error(fmt::format("No sheet of the table '{}' could be loaded", source.name));
    }
    return rows;
}

const void* DataLoader::LoadSingleRow(const RowType& type, const TableSource& source) {
    const Rows rows = LoadRows(type, source);
    if (rows.empty()) {
        throw std::runtime_error(fmt::format("The table '{}' has no row", source.name));
    }
    // Extra rows are only logged, and the first one is used.
    if (rows.size() > 1) {
        const auto names = SheetNames(source);
        m_logError(fmt::format("Trying to load {} rows from '{}' into scalar type '{}'", rows.size(),
                               fmt::join(names, ", "), source.name));
    }
    return rows.front();
}

RowArena DataLoader::Finish() {
    for (const PendingRef& ref : std::exchange(m_refs, {})) {
        Connect(ref);
    }
    m_lookup.clear();
    // The loader is empty again after this, so rows loaded later can not refer to these by key.
    return std::exchange(m_arena, {});
}

// An absent sheet is logged and gives nothing, but one that is there and fails to parse throws,
// with its name added to the message.
std::optional<SheetRows> DataLoader::Fetch(const std::string& name, bool transpose) {
    const auto sheet = m_sheets(name);
    if (!sheet) {
        m_logError("Failed to load sheet: " + name);
        return std::nullopt;
    }
    try {
        return sheet->Parse(transpose);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Failed to read sheet '{}': {}", name, error.what()));
    }
}

void DataLoader::Parse(const RowType& type, const SheetRows& cells, const std::string& sheet, Rows& rows) {
    // The first line is the header, so `cells` must not be empty.
    const auto columns = GatherFieldData(type, cells.front(), sheet, m_logError);
    for (std::size_t index = 1; index < cells.size(); ++index) {
        void* row = m_arena.emplace_back(type.Create()).get();
        for (const BoundColumn& column : columns) {
            std::string_view text;
            // A line may be shorter than the header; its missing cells are read as empty text.
            if (column.ColumnIndex < cells[index].size()) {
                text = cells[index][column.ColumnIndex];
            }
            if (column.Field->IsKey()) {
                Register(type, row, text);
            }
            // The row number counts from 1 with the header first, so the first data row is 2.
            CellReader(*this, type, *column.Field, sheet, index + 1).Read(Upcast(row, &type, column.Owner), text);
        }
        rows.push_back(row);
    }
}

// Enters the row under its own type and every base, each time with the pointer for that type, so a
// reference to a base type finds it too. Rows that share a key collect in one entry, in load
// order.
void DataLoader::Register(const RowType& type, void* row, std::string_view key) {
    for (const RowType* base = &type; base; base = base->Base) {
        m_lookup[{base, std::string(key)}].push_back(Upcast(row, &type, base));
    }
}

void DataLoader::Connect(const PendingRef& ref) {
    Rows rows;
    for (const std::string& id : ref.IDs) {
        auto found = m_lookup.end();
        // A hit under a base is never used as a value, but it tells a row of the wrong type from a
        // missing one. If B and C derive from A, a B reference with the ID of a single C row finds
        // only the entry under A and throws below.
        for (const RowType* type = ref.Type; type && found == m_lookup.end(); type = type->Base) {
            found = m_lookup.find({type, id});
        }

        if (found == m_lookup.end()) {
            if (!ref.IsOptional) {
                m_logError(fmt::format("Can not find '{}' with ID '{}' {}", ref.Type->Name, id, ref.Place));
            }
        } else if (!ref.IsArray && found->second.size() > 1) {
            m_logError(fmt::format("{} rows of type '{}' found with ID '{}' {}", found->second.size(), ref.Type->Name,
                                   id, ref.Place));
        } else if (found->first.first != ref.Type) {
            throw std::runtime_error(fmt::format("The row '{}' {} is not a '{}'", id, ref.Place, ref.Type->Name));
        } else {
            rows.insert(rows.end(), found->second.begin(), found->second.end());
        }
    }
    // IDs that were not resolved are left out, so the field may be given an empty list.
    ref.SetValue(ref.Field, rows);
}

} // namespace Zarn
