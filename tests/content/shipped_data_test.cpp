#include "content/content.h"
#include "engine/render/sprite.h"
#include "game/data/game_tables.h"
#include "game/data/rows/level_rows.h"
#include "game/data/rows/shop_rows.h"
#include "support/engine_test.h"
#include "support/sheets.h"
#include "zarn/data/loadable_assets.h"

using ShippedDataTest = EngineTest;

TEST_F(ShippedDataTest, EverySheetLoadsWithItsAssetsAndNothingIsLogged) {
    std::set<std::string> loaded;
    InstallContent();
    Zarn::DataLoader::LoadRoot([&](const std::string& name) {
        loaded.insert(name);
        return ShippedSheets()(name);
    });
    EXPECT_THAT(m_log.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(m_log.TakeWarnings(), testing::IsEmpty());
    EXPECT_NO_THROW(ArenaRow::Trainer());

    // The combined hash covers the sheets that are loaded, so a stray one would never match a server's.
    std::set<std::string> shipped;
    for (const auto& file : std::filesystem::directory_iterator(Resources::PathOf("Data"))) {
        shipped.insert(file.path().filename());
    }
    EXPECT_EQ(shipped, loaded);
}

TEST_F(ShippedDataTest, FilesAreFoundByFolder) {
    InstallContent();
    EXPECT_EQ(Zarn::LoadableAssets::Get<Sprite>("UI/circle"), Sprite::Load("ui/circle"));
    EXPECT_TRUE(Zarn::LoadableAssets::Get<Sprite>("Flags/fi"));
    EXPECT_FALSE(Zarn::LoadableAssets::Get<Sprite>("Flags/nowhere"));
}

// A special offer's label has no ground of its own: without an illustration it is a plain white panel.
TEST_F(ShippedDataTest, EverySpecialOfferHasAnIllustration) {
    InstallContent();
    const GameTables tables = GameTables::Load(
        ShippedSheets(), [](const std::string& message) { ADD_FAILURE() << message; }, Zarn::AssetColumns::Resolve);
    int special = 0;
    for (const Ptr<const OfferUIRow> row : tables.OfferUI) {
        if (row->StorePrefab && row->StorePrefab.Name() == "Offer Special") {
            ++special;
            EXPECT_TRUE(row->Illustration) << row->IDText;
        }
    }
    EXPECT_GT(special, 0);
}
