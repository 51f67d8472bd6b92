/*
 * Loads small CSV texts into typed rows and checks both the rows and the exact error messages.
 * Load reads the shops first and the Coins and Hats they refer to afterwards, so references are
 * resolved only in Finish. The tests draw a line between two kinds of fault: a bad cell is logged
 * and keeps its default, while a fault that leaves a table or reference unusable throws. The last
 * tests look at how asset paths are registered and found.
 */
#include "support/engine_test.h"
#include "support/sheets.h"
#include "zarn/data/row_schema.h"

using namespace testing;
using namespace Zarn;

namespace {

struct Picture : Asset {};
struct Marker : Component {};

struct ThingRow {
    std::string IDText;
};
struct CoinRow : ThingRow {};
struct HatRow : ThingRow {};

struct Amount {
    Ptr<const ThingRow> Thing;
    int Count = 0;
};

// The values are separate bits, so "Fast, Cheap" can be combined into 6.
enum class Perks { None = 0, Fast = 2, Cheap = 4 };

struct ShopRow {
    int ID = 0;
    Perks Flags = Perks::None;
    Amount Price;
    std::optional<Amount> Fee;
    ArrayCell<Amount> Gifts;
    ArrayCell<int> Sizes;
    RowRefs<ThingRow> Stock;
    Ptr<const CoinRow> Coin;
    Ptr<const Picture> Icon;
    Template<Marker> Sign;
};

// The descriptions have to stand in the same namespace as their types. The second argument names
// the bases, through which CoinRow and HatRow get IDText; a new field of a row must be added to
// its list as well.
BOOST_DESCRIBE_ENUM(Perks, None, Fast, Cheap)
BOOST_DESCRIBE_STRUCT(ThingRow, (), (IDText))
BOOST_DESCRIBE_STRUCT(CoinRow, (ThingRow), ())
BOOST_DESCRIBE_STRUCT(HatRow, (ThingRow), ())
BOOST_DESCRIBE_STRUCT(Amount, (), (Thing, Count))
BOOST_DESCRIBE_STRUCT(ShopRow, (), (ID, Flags, Price, Fee, Gifts, Sizes, Stock, Coin, Icon, Sign))

} // namespace

// The unnamed namespace is closed above because these specializations of a Zarn template cannot be
// declared inside it. They must also come before the first use of the column.
template <>
constexpr ColumnOptions Zarn::Column<&ShopRow::Flags>{.optional = true, .optionalColumn = true};
template <>
constexpr ColumnOptions Zarn::Column<&ShopRow::Price>{.optional = true, .optionalColumn = true};
// The cell holds only the end of the path: "coin" is looked up as "Icons/coin".
template <>
constexpr ColumnOptions Zarn::Column<&ShopRow::Icon>{.folder = "Icons"};

namespace {

class DataLoaderTest : public EngineTest {
protected:
    // The config is shared by the whole program, so assets registered by an earlier test are
    // cleared here.
    DataLoaderTest() { LoadableAssetsConfig::Instance() = {}; }

    // The shops come first, so every reference points at a table that is loaded later.
    template <class Shops = TableByID<ShopRow>>
    Shops Load(const std::string& csv, const TableSource& source = {.name = "Shops"}) {
        m_sheets["Shops"] = csv;
        // Lets a test call Load twice and check the second call's errors alone.
        m_errors.clear();
        DataLoader loader(
            std::bind_front(&DataLoaderTest::Fetch, this),
            [this](const std::string& error) { m_errors.push_back(error); }, m_assets);
        Shops shops;
        LoadTable(loader, source, shops);
        LoadTable(loader, {.name = "Coins"}, m_coins);
        LoadTable(loader, {.name = "Hats"}, m_hats);
        // Must follow the last LoadTable, when all the tables a reference may point into are
        // known. The arena is kept with the fixture and replaced by the next Load, so do not carry
        // row pointers from one Load to the next.
        m_arena = loader.Finish();
        return shops;
    }

    std::optional<GoogleDataFormat> Fetch(const std::string& name) {
        // Having no data is how a missing sheet, such as "Gone", is reported to the loader.
        return m_sheets.contains(name) ? ShippedSheets(m_sheets)(name) : std::nullopt;
    }

    // TWIN appears twice so that one key matches two rows.
    CsvSheets m_sheets{{"Coins", "IDText\nGOLD\nTWIN\nTWIN"}, {"Hats", "IDText\nA\nC"}};
    AssetColumns m_assets = AssetColumns::Resolve;
    std::vector<std::string> m_errors;
    Table<CoinRow> m_coins;
    Table<HatRow> m_hats;
    RowArena m_arena;
};

} // namespace

TEST_F(DataLoaderTest, ArrayReferencesTakeEveryRowOfEachKey) {
    // Stock may name rows of either class. The empty element in row one is skipped, B is logged
    // and left out, and a line break in a quoted cell separates elements just as ";" does. The
    // header counts as row 1, so the first shop is "row 2".
    const auto shops = Load("ID,Stock\n1,A;B;;C\n2,\"TWIN\nA\"\n3, \n4,;");
    EXPECT_THAT(m_errors,
                ElementsAre("Can not find 'ThingRow' with ID 'B' referenced by column 'Stock' on row 2 in 'Shops'"));
    EXPECT_THAT(shops[1]->Stock, ElementsAre(m_hats[0], m_hats[1]));
    EXPECT_THAT(shops[2]->Stock, ElementsAre(m_coins[1], m_coins[2], m_hats[0]));
    // A blank cell gives no list at all, while a lone ";" gives a list that is present but empty.
    EXPECT_FALSE(shops[3]->Stock);
    EXPECT_TRUE(shops[4]->Stock && shops[4]->Stock.empty());
}

TEST_F(DataLoaderTest, ASingleReferenceNeedsExactlyOneRowOfItsClass) {
    const auto shops = Load("ID,Coin\n1,GOLD\n2,TWIN");
    EXPECT_THAT(
        m_errors,
        ElementsAre("2 rows of type 'CoinRow' found with ID 'TWIN' referenced by column 'Coin' on row 3 in 'Shops'"));
    EXPECT_EQ(shops[1]->Coin, m_coins[0]);
    EXPECT_FALSE(shops[2]->Coin);

    // "A" exists, but only as a HatRow. A key of the wrong class throws instead of being logged.
    EXPECT_THROW(Load("ID,Coin\n1,A"), std::runtime_error);
}

TEST_F(DataLoaderTest, TuplesResolveTheirReferences) {
    const auto shops = Load("ID,Price,Fee,Gifts\n1,GOLD:5,A:,C:1;GOLD:2");
    EXPECT_THAT(m_errors, IsEmpty());
    EXPECT_THAT(shops[1]->Price, FieldsAre(m_coins[0], 5));
    // The count after "A:" is empty and stays 0, without an error.
    EXPECT_THAT(shops[1]->Fee, Optional(FieldsAre(m_hats[0], 0)));
    EXPECT_THAT(shops[1]->Gifts, ElementsAre(FieldsAre(m_hats[1], 1), FieldsAre(m_coins[0], 2)));
}

TEST_F(DataLoaderTest, ATupleThatFailsLeavesNothingOfItselfBehind) {
    // Four faults: the empty count in Price, the "x" in Fee, the "x" in the first gift, and the
    // missing ":" in the second shop.
    const auto shops = Load("ID,Price,Fee,Gifts\n1,GOLD:,GOLD:x,GOLD:x;A:1\n2,GOLD");
    EXPECT_THAT(m_errors, ElementsAre(StartsWith("Failed to parse 'GOLD:' as 'Amount'"),
                                      StartsWith("Failed to parse 'GOLD:x' as 'Amount'"),
                                      StartsWith("Failed to parse 'GOLD:x' as Amount"),
                                      StartsWith("Failed to parse 'GOLD' as 'Amount'")));
    // GOLD itself was readable, but the tuple failed, so the reference must not be filled in by
    // Finish.
    EXPECT_FALSE(shops[1]->Price.Thing);
    EXPECT_FALSE(shops[1]->Fee);
    // The failed gift keeps its place as an empty Amount, so the second stays at index 1.
    EXPECT_THAT(shops[1]->Gifts, ElementsAre(FieldsAre(nullptr, 0), FieldsAre(m_hats[0], 1)));
}

TEST_F(DataLoaderTest, FaultyCellsAreLoggedAndKeepTheirDefaults) {
    // A plain Table finds rows by position, so the row without an ID can still be examined as
    // shops[0].
    const auto shops = Load<Table<ShopRow>>("ID,Flags,Sizes\n,\"Fast, Cheap\"\n2,fast\n3,4,7;x;9");
    EXPECT_THAT(m_errors, ElementsAre("Missing 'int' (Type: 'ShopRow' Column: 'ID' Row: 2 File: 'Shops')",
                                      "Failed to parse 'fast' as 'Perks' (Type: 'ShopRow' Column: 'Flags' Row: 3 File: "
                                      "'Shops' Reason: 'There is no constant named 'fast'')",
                                      "Failed to parse 'x' as int (Type: 'ShopRow' Column: 'Sizes' Row: 4 Element: 1) "
                                      "File: 'Shops' Reason: 'Expected an integer')"));
    EXPECT_EQ(shops[0]->Flags, Perks{6});
    // Names are case-sensitive, so "fast" is refused; the number 4 in the next row is accepted as
    // Cheap.
    EXPECT_EQ(shops[1]->Flags, Perks::None);
    EXPECT_EQ(shops[2]->Flags, Perks::Cheap);
    EXPECT_THAT(shops[2]->Sizes, ElementsAre(7, 0, 9));

    // A missing column is logged once, not once for each of the two rows, and the rows are still
    // built.
    EXPECT_THAT(Load<Table<ShopRow>>("Sizes\n1\n2"), SizeIs(2));
    EXPECT_THAT(m_errors, ElementsAre("Column 'ID' of type 'int' missing while parsing 'Shops' into 'ShopRow'"));
}

TEST_F(DataLoaderTest, BuildsTablesFromTheirSources) {
    m_sheets["More"] = "ID\n1";
    const TableSource sources{.name = "All", .sheets = {"Shops", "Gone", "More"}};
    const auto shops = Load("ID\n9\n4", sources);
    // Rows keep the order of the sheets and of the lines in them, not of their IDs. The missing
    // sheet is logged and the others still load.
    EXPECT_THAT(shops.Rows(), ElementsAre(shops[9], shops[4], shops[1]));
    EXPECT_THAT(m_errors, ElementsAre("Failed to load sheet: Gone"));
    EXPECT_FALSE(shops.Find(2));
    EXPECT_THROW(shops[2], std::out_of_range);

    // Transposed, "ID" is the header, and 7 and 8 are two rows. A single-row target keeps the
    // first and logs the surplus.
    EXPECT_EQ(Load<Ptr<const ShopRow>>("ID,7,8", {.name = "Shops", .transpose = true})->ID, 7);
    EXPECT_THAT(m_errors, ElementsAre("Trying to load 2 rows from 'Shops' into scalar type 'Shops'"));

    // "More" also holds ID 1, and a key that occurs twice throws, even across sheets.
    EXPECT_THROW(Load("ID\n1", sources), std::runtime_error);
    // A missing sheet throws when it is the table's only source, as does a single-row target with
    // no rows.
    EXPECT_THROW(Load("ID\n1", {.name = "Gone"}), std::runtime_error);
    EXPECT_THROW(Load<Ptr<const ShopRow>>("ID"), std::runtime_error);
}

TEST_F(DataLoaderTest, AssetColumnsNameLoadableAssets) {
    const Picture picture;
    const Template<> sign("Sign", [](Object& root) { root.Add<Marker>(); });
    LoadableAssetsConfig::Instance().Add<Picture>("Icons/coin", &picture);
    LoadableAssetsConfig::Instance().Add("Sign", sign);

    // The second row has two faults: "Coin" differs in case from the registered path, and
    // "Icons/coin" is a Picture where a template is wanted.
    const std::string csv = "ID,Icon,Sign\n1,coin,Sign\n2,Coin,Icons/coin";
    const auto shops = Load(csv);
    EXPECT_EQ(shops[1]->Icon, &picture);
    EXPECT_EQ(shops[1]->Sign.GetAsset(), sign.GetAsset());
    EXPECT_THAT(
        m_errors,
        ElementsAre(
            HasSubstr("Failed to find LoadableAsset 'Icons/Coin' (Type: 'ShopRow' Column: 'Icon' Row: 3 File:'Shops')"),
            HasSubstr("is of another type")));

    m_assets = AssetColumns::Skip;
    // The same text now gives no errors: skipped columns are not looked up, so even the valid icon
    // stays null.
    EXPECT_FALSE(Load(csv)[1]->Icon);
    EXPECT_THAT(m_errors, IsEmpty());
}

TEST_F(DataLoaderTest, ADuplicateAssetPathKeepsTheFirstAndTheRest) {
    const Template<> plain("Plain", [](Object&) {});
    const Template<> marked("Marked", [](Object& root) { root.Add<Marker>(); });
    LoadableAssetsConfig::Instance().Add("UI/A", plain);
    LoadableAssetsConfig::Instance().Add("UI/A", marked);
    LoadableAssetsConfig::Instance().Add("UI/B", marked);

    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("UI/A")));
    EXPECT_EQ(LoadableAssets::Get<Object>("UI/A"), plain);
    // The rejected template has a Marker and the kept one has none, so finding it here would mean
    // the second had won.
    EXPECT_FALSE(LoadableAssets::Get<Marker>("UI/A"));
    EXPECT_TRUE(LoadableAssets::Get<Marker>("UI/B"));
}

TEST_F(DataLoaderTest, AssetFoldersAreNeverLeft) {
    // Being static, it can be used by the lambda without a capture and outlives the test, as the
    // registered folder may.
    static const Picture picture;
    const auto find = [](std::string_view name) {
        return Ptr<const Picture>(name.starts_with("guild/") ? &picture : nullptr);
    };
    LoadableAssetsConfig::Instance().AddFolder<Picture>("Guild Icons", "guild", find);
    LoadableAssetsConfig::Instance().AddFolder<Picture>("All", "", find);
    // The folder name is replaced by its prefix: an empty one leaves "guild/star", and "Guild
    // Icons/big/star" becomes "guild/big/star". `find` accepts both.
    EXPECT_TRUE(LoadableAssets::Get<Picture>("All/guild/star"));
    EXPECT_TRUE(LoadableAssets::Get<Picture>("Guild Icons/big/star"));
    EXPECT_FALSE(LoadableAssets::Get<Object>("Guild Icons/big/star"));
    // With the prefix put in, the first two would become "guild/../star" and "guild//star", which
    // `find` would accept, so they have to be refused before it is asked. The third lacks the
    // separator and the fourth differs in case.
    for (const char* path : {"Guild Icons/../star", "Guild Icons//star", "Guild Iconsstar", "guild icons/star"}) {
        EXPECT_FALSE(LoadableAssets::Get<Picture>(path)) << path;
    }
}
