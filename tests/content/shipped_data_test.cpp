#include "content/content.h"
#include "engine/render/sprite.h"
#include "game/data/rows/level_rows.h"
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
