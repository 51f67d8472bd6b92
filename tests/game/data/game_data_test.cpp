/*
 * Loads the game's tables from sheets, shipped or altered, and checks what gets published and what
 * a bad sheet does. Some tests publish and compare the static rows and GameData by pointer, so
 * that even an equal copy counts as a change. Others call the fixture's Load, which returns a
 * separate GameTables and leaves the published data as it was.
 */
#include "game/data/game_data.h"

#include "game/data/game_tables.h"
#include "game/data/rows/bundle_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/level_rows.h"
#include "support/engine_test.h"
#include "support/sheets.h"
#include "zarn/data/localization.h"

using namespace testing;

namespace {

class GameDataTest : public EngineTest {
protected:
    // Replacing a sheet breaks the references of the others, so logged faults are of no interest here.
    static GameTables Load(const Zarn::AssetLoader& sheets) {
        return GameTables::Load(
            sheets, [](const std::string&) {}, Zarn::AssetColumns::Skip);
    }
};

} // namespace

TEST_F(GameDataTest, PublishingReplacesEverythingAndKeepsOldRowsAlive) {
    PublishShippedData();
    const auto oldGold = CurrencyItemRow::Gold;
    PublishShippedData();

    EXPECT_NE(CurrencyItemRow::Gold, oldGold);
    // Reads through the old row to another row of the old tables, so the row's references have to
    // stay alive along with it.
    EXPECT_EQ(oldGold->PrimaryContext->ID, 0);
    EXPECT_EQ(GameData::Items[1].As<CurrencyItemRow>(), CurrencyItemRow::Gold);
    EXPECT_EQ(GameData::Items[7004].As<StatisticsItemRow>(), StatisticsItemRow::DefenseLose);
    EXPECT_EQ(CurrencyItemRow::Gold->PrimaryContext, InventoryContextRow::Currency);
    EXPECT_EQ(Zarn::DataLoader::Get<Zarn::SettingsRow>(), GameData::Settings);
    EXPECT_EQ(Zarn::Localization::Instance, GameData::Localization);
}

TEST_F(GameDataTest, ALoadOnAnotherThreadLeavesThePublishedDataAlone) {
    PublishShippedData();
    const auto texts = Zarn::Localization::Instance;
    const auto gold = CurrencyItemRow::Gold;

    GameTables own;
    // The join comes before the first read of the tables, so they need no lock. The thread
    // matters: the load must not touch the statics that this one sees.
    std::jthread([&] { own = Load(ShippedSheets()); }).join();

    // The published static serves as the key here, while the row found belongs to the new tables.
    EXPECT_EQ(own.WellKnown[CurrencyItemRow::Gold], own.Items[1].As<CurrencyItemRow>());
    EXPECT_NE(own.WellKnown[CurrencyItemRow::Gold], gold);
    EXPECT_EQ(CurrencyItemRow::Gold, gold);
    EXPECT_EQ(Zarn::Localization::Instance, texts);
}

TEST_F(GameDataTest, AFailedReloadIsReportedAndChangesNothing) {
    GameData::Register();
    PublishShippedData();
    const auto texts = Zarn::Localization::Instance;
    const auto gold = CurrencyItemRow::Gold;

    // Three sheets are left without a row that the code relies on, and two repeat an ID. CLASH
    // collides across sheets: ID 1 already belongs to Gold, and all kinds of items share one range
    // of IDs.
    const std::pair<CsvSheets, std::string> faults[] = {
        {{{"ItemGenerators", "ID"}}, "lacks the ItemGeneratorRow '1'"},
        {{{"Rarities", "IDText\nCOMMON"}}, "lacks the RarityRow 'RARE'"},
        {{{"GearItems", "ID,IDText\n1,CLASH"}}, "'CLASH' both have the ID 1"},
        {{{"GuildGifts", "ID\n1\n1"}}, "'GuildGifts' have the ID 1"},
        {{{"GuildConfig", "MaxSize"}}, "'GuildConfig' has no row"},
    };
    for (const auto& [sheets, message] : faults) {
        // ThrowsMessage calls the lambda itself, so the failing load runs inside this check and
        // the published data is looked at afterwards.
        EXPECT_THAT([&sheets = sheets] { Zarn::DataLoader::LoadRoot(ShippedSheets(sheets)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        EXPECT_EQ(CurrencyItemRow::Gold, gold);
        EXPECT_EQ(GameData::Items[1].As<CurrencyItemRow>(), gold);
        EXPECT_THAT(GameData::CurrencyItems, Contains(gold));
        EXPECT_EQ(Zarn::Localization::Instance, texts);
    }
    m_log.TakeErrors();
}

TEST_F(GameDataTest, BundlesAndArenaRewardsGatherTheRowsOfTheirKey) {
    const GameTables tables = Load(ShippedSheets({
        {"Bundles", "IDText\nPURSE"},
        {"BundleContents", "IDText,Count\nPURSE,1\nOTHER,2"},
        {"BundleContentsItems", "IDText,Count\nPURSE,3"},
        {"ArenaBundles", "IDText,Bundle\nPRIZE,PURSE\nPRIZE,"},
        {"Levels", "IDText,ArenaReward\nFIRST,PRIZE:2:0.5"},
    }));
    // Both content sheets end up in one table, the second after the first. The front and back rows
    // are those of PURSE, and OTHER between them is passed over.
    EXPECT_THAT(tables.Bundles[0]->Contents, ElementsAre(tables.BundleContents.front(), tables.BundleContents.back()));
    // The key PRIZE stands for both of its rows, even the one with no bundle; 2 and 0.5 are read
    // from the rest of the cell.
    EXPECT_THAT(tables.Levels[0]->ArenaReward, ElementsAre(FieldsAre(ElementsAreArray(tables.ArenaBundles), 2, 0.5f)));
}

TEST_F(GameDataTest, SheetsCutShortOrGarbledLoadOrFailWithAMessage) {
    for (const std::string victim : {"Config", "CurrencyItems", "ChatGroups", "Localization"}) {
        const std::string data = ShippedSheets()(victim)->Data();
        for (std::size_t part = 0; part < 6; ++part) {
            // The parts keep 0, 20, 40, 60, 80 and 100 percent of the sheet, and each swaps one
            // character throughout. Part 4, for example, keeps 80 percent and turns each 1 into a
            // semicolon.
            std::string damaged = data.substr(0, data.size() * part / 5);
            std::ranges::replace(damaged, "e1\036"[part % 3], ":;\n"[part % 3]);
            const auto sheets = [&](const std::string& name) {
                // The first line is added after the damage and so stays intact.
                return name == victim ? Zarn::GoogleDataFormat("1\n" + damaged) : *ShippedSheets()(name);
            };
            try {
                // Either outcome will do, as long as a load that succeeds has found Gold and one
                // that fails says why.
                EXPECT_TRUE(Load(sheets).WellKnown[CurrencyItemRow::Gold]);
            } catch (const std::exception& error) {
                EXPECT_STRNE(error.what(), "");
            }
        }
    }
}
