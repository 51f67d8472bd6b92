#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

class CellReader;

// What sets a column apart from the ordinary.
struct ColumnOptions {
    std::string_view fromColumn; // The header, when it is not the field's name.
    std::string_view folder;     // Of the loadable assets that the cells name.
    bool optional = false;       // A blank cell, an unknown key and an unknown asset are no errors.
    bool optionalColumn = false; // A sheet may lack the column.
    bool key = false;            // References find the row by this cell, as they do by IDText.
};

// One column of a row class.
struct FieldData {
    std::string_view Name;
    std::string TypeName;
    ColumnOptions Options;
    bool IsNullable;
    void (*Read)(void* row, std::string_view text, CellReader& cell);

    std::string_view ColumnName() const { return Options.fromColumn.empty() ? Name : Options.fromColumn; }
    bool IsKey() const { return Options.key || Name == "IDText"; }
};

// A row class as the loader sees it. There is one instance per class, so its address identifies the class.
struct RowType {
    std::string Name;
    std::vector<FieldData> Fields; // Without the inherited ones.
    std::shared_ptr<void> (*Create)() = nullptr;
    const RowType* Base = nullptr;
    void* (*ToBase)(void* row) = nullptr;
};

} // namespace Zarn
