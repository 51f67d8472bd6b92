/*
 * Tests the server's database wrapper on real files in temporary folders: what is committed,
 * rolled back, bound as a parameter or refused.
 */
#include "platform/files.h"
#include "server/database.h"

#include <gtest/gtest.h>

namespace Server {
namespace {

TEST(DatabaseTest, KeepsCommittedWorkAcrossReopeningAndUndoesAFailedTransaction) {
    const Files::TemporaryFolder folder;
    const auto file = folder.Path() / "world.db";
    {
        Database database(file);
        database.Transact([&] {
            // The name holds a quote and an SQL command, which must stay plain text when bound.
            // The blob is given its length of 2, because it starts with a zero byte that would
            // otherwise end the string.
            database.Run("INSERT INTO guilds (tag, settings, name, join_mode, rating_requirement, invite_token, "
                         "created_at, contributions_since) VALUES (?, ?, ?, 0, 0, '', 0, 0)",
                         "T1", Database::Blob{std::string("\0\1", 2)}, "Robert'); DROP TABLE guilds;--");
        });
        // The exception must undo the delete, leave no transaction open and still reach the
        // caller.
        EXPECT_THROW(database.Transact([&] {
            database.Run("DELETE FROM guilds");
            throw std::runtime_error("the handler failed");
        }),
                     std::runtime_error);
        EXPECT_FALSE(database.InTransaction());
    }
    // The first connection closed with its block, so what follows is read back from the file.
    Database database(file);
    EXPECT_EQ(database.Text("SELECT name FROM guilds WHERE tag = ?", "T1"), "Robert'); DROP TABLE guilds;--");
    EXPECT_EQ(database.Text("SELECT settings FROM guilds WHERE tag = ?", "T1"), std::string("\0\1", 2));
    EXPECT_EQ(database.Int("SELECT COUNT(*) FROM guilds"), 1);
    EXPECT_EQ(database.Int("SELECT guild_id FROM guilds WHERE tag = ?", "missing"), std::nullopt);
    database.Begin();
    // The refused second Begin leaves the first transaction open, hence the Rollback.
    EXPECT_THROW(database.Begin(), std::logic_error);
    database.Rollback();
}

TEST(DatabaseTest, RefusesAFileThatIsNoDatabase) {
    const Files::TemporaryFolder folder;
    Files::Write(folder.Path() / "world.db", std::string(4096, 'x'));
    EXPECT_THROW(Database(folder.Path() / "world.db"), std::runtime_error);
}

} // namespace
} // namespace Server
