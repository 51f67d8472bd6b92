/*
 * Turns described C++ types into the RowType descriptions that DataLoader works with, and turns
 * the loaded rows back into typed tables. The row forms of LoadTable pass TypeOf<Row> to the
 * loader. The Read function of a field leads through ParseField to ParseValue, which chooses a
 * parser by the field's type and recurses into optionals, arrays and tuples. References are only
 * queued while parsing and are filled when DataLoader::Finish connects them, so a parsed field
 * must stay at its address until then.
 */
#pragma once

// Loads typed tables. Rows, tuples and enumerations are declared with Boost.Describe, and unusual columns by
// specialising Column. Only the source file that makes those declarations includes this.

#include "base/strings.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/data/sheets/cell_reader.h"
#include "zarn/data/sheets/cell_text.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace Zarn {

// template <> constexpr ColumnOptions Column<&ItemRow::Icon>{.folder = "Icons"};
template <auto Field>
constexpr ColumnOptions Column{};

namespace RowSchema {

// Only the members of T itself, in the order of its description. Those of a base are reached
// through RowType::Base.
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T, template <class...> class Wrapper>
concept Is = boost::mp11::mp_similar<T, Wrapper<void>>::value;

template <class T>
using Target = std::remove_const_t<boost::mp11::mp_first<T>>;

// A Ptr to a described type refers to a row, and a Ptr to any other type is an asset. A row type
// that lacks its description would therefore be looked up by asset path.
template <class T>
concept Reference = Is<T, Ptr> && Described<Target<T>>;

template <class T>
concept ReferenceArray = Is<T, ArrayCell> && Reference<typename T::value_type>;

template <class T>
concept AssetHandle = Is<T, Template> || (Is<T, Ptr> && !Reference<T>);

template <class T>
concept Nullable =
    std::same_as<T, std::string> || Is<T, std::optional> || Is<T, ArrayCell> || Is<T, Ptr> || Is<T, Template>;

// A blank piece of a tuple is parsed when the tuple is the column's own type, and skipped when it is inside an
// optional or an array.
enum class BlankPieces { Parse, Skip };

template <class Row>
const RowType& TypeOf();

template <class T>
void ParseValue(std::string_view text, T& value, CellReader& cell, BlankPieces blanks = BlankPieces::Skip);

template <class T>
std::string NameOf() {
    if constexpr (Is<T, std::optional>) {
        return NameOf<Target<T>>();
    } else if constexpr (Is<T, Ptr>) { // An asset class may be only declared, which typeid accepts of a pointer alone.
        return Strings::Replace(TypeName(typeid(Target<T>*)), "*", "");
    } else {
        return TypeName(typeid(T));
    }
}

// Each pointer must have been made from a pointer to Row, since a cast from void adjusts no
// address.
template <class Row>
Table<Row> Typed(const std::vector<const void*>& rows) {
    Table<Row> table;
    for (const void* row : rows) {
        table.push_back(static_cast<const Row*>(row));
    }
    return table;
}

template <class Row>
void QueueReference(std::string_view text, Ptr<const Row>& field, CellReader& cell) {
    // The loader handles only untyped pointers. The lambda restores the types, and captures
    // nothing so that it converts to a plain function pointer.
    cell.QueueReference(TypeOf<Row>(), text, false, &field, [](void* target, const std::vector<const void*>& rows) {
        *static_cast<Ptr<const Row>*>(target) = rows.empty() ? nullptr : static_cast<const Row*>(rows.front());
    });
}

template <class Row>
void QueueReference(std::string_view text, RowRefs<Row>& field, CellReader& cell) {
    cell.QueueReference(TypeOf<Row>(), text, true, &field, [](void* target, const std::vector<const void*>& rows) {
        *static_cast<RowRefs<Row>*>(target) = Typed<Row>(rows);
    });
}

// A template's root is checked when it is instantiated: its prototype may need the very data that is being loaded.
template <AssetHandle T>
T FindAsset(std::string_view text, const CellReader& cell) {
    if (!cell.ResolvesAssets()) {
        return nullptr;
    }
    if constexpr (Is<T, Template>) {
        return T(LoadableAssetsConfig::Instance().Find<TemplateAsset>(cell.AssetPath(text)).Get());
    } else {
        return LoadableAssetsConfig::Instance().Find<Target<T>>(cell.AssetPath(text));
    }
}

template <class T>
void ParseArray(std::string_view text, ArrayCell<T>& array, CellReader& cell) {
    const auto pieces = CellText::SplitArray(text);
    // Sized once before parsing, so that no element moves after a reference inside it has been
    // queued.
    array = std::vector<T>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if constexpr (AssetHandle<T>) {
            cell.TryParseElement(pieces[i], NameOf<T>(), i, [&] { array[i] = FindAsset<T>(pieces[i], cell); });
        } else if (!cell.TryParseElement(pieces[i], NameOf<T>(), i, [&] { ParseValue(pieces[i], array[i], cell); })) {
            // A failed parse may have filled part of the element, so it is reset. Its slot
            // remains, which keeps later indexes in step with the cell. An asset element needs no
            // reset, because a throw in FindAsset comes before the assignment.
            array[i] = T{};
        }
    }
}

template <class T>
void ParseTuple(std::string_view text, T& tuple, CellReader& cell, BlankPieces blanks) {
    constexpr std::size_t FieldCount = boost::mp11::mp_size<Fields<T>>::value;
    const auto pieces = Strings::Split(text, ':');
    // Trailing fields can be blank but not left out: a tuple of three fields needs at least two
    // separators.
    if (pieces.size() < FieldCount) {
        throw std::invalid_argument(fmt::format("Expected {} parts separated by ':'", FieldCount));
    }

    auto piece = pieces.begin();
    // A skipped field still uses up its piece. For three integers inside an array, 3::5 sets the
    // first and the third and leaves the second at its default.
    boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
        CellReader part = cell.TupleField(field.name);
        if (blanks == BlankPieces::Parse || !CellText::IsBlank(*piece)) {
            ParseValue(*piece, tuple.*field.pointer, part);
        }
        ++piece;
    });
}

template <class T>
T ParseEnum(std::string_view text) {
    // Enumerators pass through int, so their values have to fit in one.
    std::vector<CellText::EnumConstant> constants;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto constant) {
        constants.push_back({constant.name, static_cast<int>(constant.value)});
    });
    return static_cast<T>(CellText::ParseEnum(text, constants));
}

template <class T>
T ParseScalar(std::string_view text) {
    // bool and char32_t are integral types as well, so their branches have to come before the
    // integer one.
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        return CellText::ParseBool(text);
    } else if constexpr (std::same_as<T, char32_t>) {
        return CellText::ParseCharacter(text);
    } else if constexpr (std::integral<T>) {
        return CellText::ParseInteger<T>(text);
    } else if constexpr (std::same_as<T, float>) {
        return CellText::ParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return CellText::ParseDouble(text);
    } else if constexpr (std::same_as<T, DateTime>) {
        return CellText::ParseDate(text);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return CellText::ParseTimeSpan(text);
    } else if constexpr (std::same_as<T, Color>) {
        return CellText::ParseColor(text);
    } else {
        static_assert(std::is_enum_v<T>, "No parser defined for type");
        return ParseEnum<T>(text);
    }
}

// Parses in place, because a queued reference keeps the address of its field.
template <class T>
void ParseValue(std::string_view text, T& value, CellReader& cell, BlankPieces blanks) {
    // An array of references also satisfies the plain array test, so it has to be recognised
    // first.
    if constexpr (Is<T, std::optional>) {
        // The optional is filled before parsing, so that the inner value already has its final
        // address.
        value = typename T::value_type{};
        ParseValue(text, *value, cell);
    } else if constexpr (Reference<T> || ReferenceArray<T>) {
        QueueReference(text, value, cell);
    } else if constexpr (Is<T, ArrayCell>) {
        ParseArray(text, value, cell);
    } else if constexpr (AssetHandle<T>) {
        value = FindAsset<T>(text, cell);
        if (!value && cell.ResolvesAssets()) {
            cell.ReportMissingAsset(text);
        }
    } else if constexpr (Described<T>) {
        ParseTuple(text, value, cell, blanks);
    } else {
        value = ParseScalar<T>(text);
    }
}

template <class T>
void ParseField(std::string_view text, T& value, CellReader& cell) {
    // Parsing writes straight into the field, and a failure halfway through a tuple or an optional
    // leaves partial data. The copy brings back the default that the row was created with.
    const T initial = value;
    if (!cell.TryParse(text, [&] { ParseValue(text, value, cell, BlankPieces::Parse); })) {
        value = initial;
    }
}

// The unnamed parameter only lets Row and T be deduced from the member pointer. A specialisation
// of Column has to be declared before this is instantiated for its field.
template <auto Field, class Row, class T>
FieldData DescribeField(std::string_view name, T Row::*) {
    constexpr auto Read = [](void* row, std::string_view text, CellReader& cell) {
        ParseField(text, static_cast<Row*>(row)->*Field, cell);
    };
    return {name, NameOf<T>(), Column<Field>, Nullable<T>, Read};
}

template <class Row, template <class...> class List, class... Field>
RowType DescribeRow(List<Field...>) {
    // The shared_ptr is built from a pointer to Row, so it destroys a Row although it is held as
    // void.
    RowType type{
        .Name = NameOf<Row>(),
        .Fields = {DescribeField<Field::pointer>(Field::name, Field::pointer)...},
        .Create = [] { return std::shared_ptr<void>(new Row()); },
    };
    using Bases = boost::describe::describe_bases<Row, boost::describe::mod_public>;
    // Only the first public base is followed, and its fields come from its own description. The
    // conversion is stored as a function because the base part may lie at another address than the
    // row, which a void pointer cannot tell.
    if constexpr (!boost::mp11::mp_empty<Bases>::value) {
        using Base = typename boost::mp11::mp_first<Bases>::type;
        type.Base = &TypeOf<Base>();
        type.ToBase = [](void* row) -> void* { return static_cast<Base*>(static_cast<Row*>(row)); };
    }
    return type;
}

template <class Row>
const RowType& TypeOf() {
    // There is one object per row type, and its address is part of the loader's lookup key.
    // References call TypeOf when a cell is parsed, not while this is initialised, so a row such
    // as SettingsRow can refer to its own type.
    static const RowType type = DescribeRow<Row>(Fields<Row>());
    return type;
}

} // namespace RowSchema

template <class Row>
void LoadTable(DataLoader& loader, const TableSource& source, Table<Row>& table) {
    // The table receives pointers only; the rows belong to the arena that Finish hands over.
    table = RowSchema::Typed<Row>(loader.LoadRows(RowSchema::TypeOf<Row>(), source));
}

template <class Row>
void LoadTable(DataLoader& loader, const TableSource& source, TableByID<Row>& table) {
    static_assert(
        requires { &Row::ID; }, "ID field is missing from type");
    // The IDs are parsed by now, while references are still empty. Rows added before a duplicate
    // is met remain in the table.
    for (const auto row : RowSchema::Typed<Row>(loader.LoadRows(RowSchema::TypeOf<Row>(), source))) {
        if (!table.Add(row)) {
            throw std::runtime_error(fmt::format("Two rows of '{}' have the ID {}", source.name, row->ID));
        }
    }
}

template <class Row>
void LoadTable(DataLoader& loader, const TableSource& source, Ptr<const Row>& table) {
    table = static_cast<const Row*>(loader.LoadSingleRow(RowSchema::TypeOf<Row>(), source));
}

// A custom table builds itself from the cells of its sheets.
template <class Custom>
void LoadTable(DataLoader& loader, const TableSource& source, Shared<Custom>& table) {
    // No RowType takes part, so Custom has to check the cells itself. It may receive fewer sheets
    // than the source names.
    table = Custom::Create(loader.LoadSheets(source));
}

} // namespace Zarn
