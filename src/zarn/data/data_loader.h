#pragma once

#include "zarn/data/sheets/google_data_format.h"
#include "zarn/data/table.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Zarn {

struct FieldData;
struct RowType;

using ErrorLogger = std::function<void(const std::string& message)>;
// Supplies a sheet by its name.
using AssetLoader = std::function<std::optional<GoogleDataFormat>(const std::string& name)>;
// Owns the rows of one load.
using RowArena = std::vector<std::shared_ptr<void>>;

// Skip leaves every asset column empty, for a program that draws nothing.
enum class AssetColumns { Resolve, Skip };

// Where a table's rows come from.
struct TableSource {
    std::string name;
    std::vector<std::string> sheets; // Read in this order. None: the sheet named like the table.
    bool transpose = false;
};

// Turns the sheets of one load into linked rows. A fault in a cell is logged and leaves the field at its default;
// a fault that leaves no usable table throws. row_schema.h declares rows to it and loads typed tables through it.
class DataLoader {
public:
    // Loads all the game's tables and puts them in force. When it throws, the previous ones stay.
    using Root = void (*)(const AssetLoader& sheets);

    // The framework cannot name the game's tables. It has them loaded through the root that the game sets,
    // and reads those that the root provides. Main thread only.
    static void SetRoot(Root root) { sm_root = root; }
    static void LoadRoot(const AssetLoader& sheets);

    template <class Row>
    static void Provide(Table<Row> table) {
        sm_loadedRowTypes<Row> = std::move(table);
    }

    template <class Row>
    static bool Has() {
        return sm_loadedRowTypes<Row>.has_value();
    }

    // Throws when no such table was provided.
    template <class Row>
    static const Table<Row>& Get() {
        if (!Has<Row>()) {
            ThrowNotLoaded();
        }
        return *sm_loadedRowTypes<Row>;
    }

    DataLoader(AssetLoader sheets, ErrorLogger logError, AssetColumns assets);

    // The cells of those of the table's sheets that can be fetched.
    std::vector<SheetRows> LoadSheets(const TableSource& source);
    // New rows of the type. Their references stay empty until Finish.
    std::vector<const void*> LoadRows(const RowType& type, const TableSource& source);
    const void* LoadSingleRow(const RowType& type, const TableSource& source);
    // Connects all references and hands over the rows.
    RowArena Finish();

private:
    friend class CellReader;

    using Rows = std::vector<const void*>;

    // A reference that waits until every table is loaded.
    struct PendingRef {
        const RowType* Type;
        std::vector<std::string> IDs;
        bool IsArray;
        bool IsOptional;
        std::string Place;
        void* Field;
        void (*SetValue)(void* field, const Rows& rows);
    };

    [[noreturn]] static void ThrowNotLoaded();

    std::optional<SheetRows> Fetch(const std::string& name, bool transpose);
    void Parse(const RowType& type, const SheetRows& cells, const std::string& sheet, Rows& rows);
    void Register(const RowType& type, void* row, std::string_view key);
    void Connect(const PendingRef& ref);

    static inline Root sm_root = nullptr;
    template <class Row>
    static inline std::optional<Table<Row>> sm_loadedRowTypes;

    AssetLoader m_sheets;
    ErrorLogger m_logError;
    AssetColumns m_assets;
    RowArena m_arena;
    std::map<std::pair<const RowType*, std::string>, Rows> m_lookup;
    std::vector<PendingRef> m_refs;
};

} // namespace Zarn
