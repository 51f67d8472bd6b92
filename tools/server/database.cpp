/*
 * Wraps one SQLite connection: the constructor opens the file and creates the tables, and
 * statements are then run by their SQL text with values bound to them. Step is the core: it
 * fetches a cached statement from Prepared, binds, and passes each result row to a callback as a
 * Row. Begin, Commit and Rollback share one flag that says whether a transaction is open. SQLite's
 * errors come out as exceptions that carry its message.
 */
#include "server/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>

namespace Server {
namespace {

// Bumped when a table changes; older files are brought up to it in Database's constructor.
constexpr int SchemaVersion = 1;

// Deleting a guild also deletes the rows that refer to it, and through those the rows of its
// requests and gifts. Chat messages hold a bare group_id and are not removed that way. members is
// keyed by user alone, so a player belongs to one guild at most, whereas the paired keys, as in
// donations or helps, allow one row per user for each request. chat_private treats (1, 2) and (2,
// 1) as different pairs, so callers must keep to one order.
constexpr std::string_view Schema = R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players (
    user_id INTEGER PRIMARY KEY,
    is_bot INTEGER NOT NULL DEFAULT 0,
    data BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS guilds (
    guild_id INTEGER PRIMARY KEY AUTOINCREMENT,
    tag TEXT NOT NULL UNIQUE,
    settings BLOB NOT NULL,
    name TEXT NOT NULL,
    join_mode INTEGER NOT NULL,
    rating_requirement INTEGER NOT NULL,
    invite_token TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    contributions_since INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS members (
    user_id INTEGER PRIMARY KEY,
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    role INTEGER NOT NULL,
    joined_at INTEGER NOT NULL,
    donations INTEGER NOT NULL DEFAULT 0,
    helps INTEGER NOT NULL DEFAULT 0,
    keys INTEGER NOT NULL DEFAULT 0,
    shards INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS members_of_guild ON members(guild_id);
CREATE TABLE IF NOT EXISTS join_requests (
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    timestamp INTEGER NOT NULL,
    PRIMARY KEY (guild_id, user_id)
);
CREATE TABLE IF NOT EXISTS invitations (
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    timestamp INTEGER NOT NULL,
    PRIMARY KEY (guild_id, user_id)
);
CREATE TABLE IF NOT EXISTS donation_requests (
    request_id INTEGER PRIMARY KEY AUTOINCREMENT,
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    item_type_id INTEGER NOT NULL,
    count INTEGER NOT NULL DEFAULT 0,
    max_count INTEGER NOT NULL,
    timestamp INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS donations (
    request_id INTEGER NOT NULL REFERENCES donation_requests(request_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (request_id, user_id)
);
CREATE TABLE IF NOT EXISTS donations_seen (
    request_id INTEGER NOT NULL REFERENCES donation_requests(request_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    PRIMARY KEY (request_id, user_id)
);
CREATE TABLE IF NOT EXISTS donation_limits (
    user_id INTEGER PRIMARY KEY,
    request_timestamp INTEGER NOT NULL,
    date INTEGER NOT NULL,
    daily_donations INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS help_requests (
    request_id INTEGER PRIMARY KEY AUTOINCREMENT,
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    item_id INTEGER NOT NULL,
    item_type_id INTEGER NOT NULL,
    count INTEGER NOT NULL DEFAULT 0,
    max_count INTEGER NOT NULL,
    timestamp INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS helps (
    request_id INTEGER NOT NULL REFERENCES help_requests(request_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    PRIMARY KEY (request_id, user_id)
);
CREATE TABLE IF NOT EXISTS gifts (
    gift_id INTEGER PRIMARY KEY AUTOINCREMENT,
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    gift_type_id INTEGER NOT NULL,
    source_user_id INTEGER,
    source_offer_id INTEGER,
    expires_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS gift_claims (
    gift_id INTEGER NOT NULL REFERENCES gifts(gift_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    item_type_id INTEGER NOT NULL,
    item_count INTEGER NOT NULL,
    PRIMARY KEY (gift_id, user_id)
);
CREATE TABLE IF NOT EXISTS guild_items (
    guild_id INTEGER NOT NULL REFERENCES guilds(guild_id) ON DELETE CASCADE,
    type_id INTEGER NOT NULL,
    count INTEGER NOT NULL,
    level INTEGER,
    PRIMARY KEY (guild_id, type_id)
);
CREATE TABLE IF NOT EXISTS chat_messages (
    message_id INTEGER PRIMARY KEY AUTOINCREMENT,
    group_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    user_name TEXT,
    message TEXT,
    attachments BLOB
);
CREATE INDEX IF NOT EXISTS chat_messages_of_group ON chat_messages(group_id, message_id);
CREATE TABLE IF NOT EXISTS chat_flags (
    message_id INTEGER NOT NULL REFERENCES chat_messages(message_id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    flags INTEGER NOT NULL,
    PRIMARY KEY (message_id, user_id)
);
CREATE TABLE IF NOT EXISTS chat_seen (
    group_id INTEGER NOT NULL,
    user_id INTEGER NOT NULL,
    message_id INTEGER NOT NULL,
    PRIMARY KEY (group_id, user_id)
);
CREATE TABLE IF NOT EXISTS chat_private (
    private_id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_a INTEGER NOT NULL,
    user_b INTEGER NOT NULL,
    UNIQUE (user_a, user_b)
);
CREATE TABLE IF NOT EXISTS chat_blocks (
    user_id INTEGER NOT NULL,
    blocked_id INTEGER NOT NULL,
    blocked_name TEXT,
    PRIMARY KEY (user_id, blocked_id)
);
CREATE TABLE IF NOT EXISTS chat_bans (
    user_id INTEGER PRIMARY KEY,
    ban_type INTEGER NOT NULL,
    end_time INTEGER,
    message TEXT
);
CREATE TABLE IF NOT EXISTS chat_reports (
    report_id INTEGER PRIMARY KEY AUTOINCREMENT,
    user_id INTEGER NOT NULL,
    reported_id INTEGER NOT NULL,
    reason TEXT,
    group_id INTEGER,
    message_id INTEGER,
    time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS chat_moderators (user_id INTEGER PRIMARY KEY);
)";

} // namespace

bool Database::Row::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

// NULL reads as 0 here; OptionalInt tells the two apart.
int64_t Database::Row::Int(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Database::Row::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string Database::Row::Text(int column) const {
    // The pointer is fetched before the length, the order SQLite asks for. Using the length keeps
    // any zero bytes inside the value. The pointer is null for NULL and for an empty blob, and
    // both give an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, column)) : std::string();
}

std::optional<int64_t> Database::Row::OptionalInt(int column) const {
    return IsNull(column) ? std::nullopt : std::optional(Int(column));
}

std::optional<std::string> Database::Row::OptionalText(int column) const {
    return IsNull(column) ? std::nullopt : std::optional(Text(column));
}

Database::Database(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // NOMUTEX turns off SQLite's lock on the connection, so two threads must not use this object
    // at the same time.
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and has to be closed.
        // The message is copied first because closing destroys it. The handle is null only when
        // there was no memory for one.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), message));
    }
    // Full synchronisation: a transaction that has been committed survives the process being killed.
    char* error = nullptr;
    const std::string setup = fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"
                                          "BEGIN; {} INSERT OR IGNORE INTO meta VALUES ('schema', {}); COMMIT;",
                                          Schema, SchemaVersion);
    if (sqlite3_exec(m_db, setup.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The destructor does not run for a constructor that throws, so the error text and the
        // connection are released by hand.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(m_db);
        throw std::runtime_error(fmt::format("Cannot set up {}: {}", file.string(), message));
    }
    // The number was inserted only if absent, so a file keeps the one it came with: with
    // SchemaVersion at 1, a stored 1 passes and a stored 2 is refused.
    if (Int("SELECT value FROM meta WHERE key = 'schema'").value_or(0) > SchemaVersion) {
        sqlite3_close(m_db);
        throw std::runtime_error(fmt::format("{} was written by a newer server", file.string()));
    }
}

// An open transaction is dropped, not committed. The statements are finalised before the close,
// because SQLite will not close a connection that still has some. The rollback's result is
// ignored, so it cannot throw from here.
Database::~Database() {
    if (m_inTransaction) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    for (const auto& [sql, statement] : m_statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(m_db);
}

// Belongs to the latest successful insert on this connection, so read it before inserting anything
// else.
int64_t Database::LastInsertID() const {
    return sqlite3_last_insert_rowid(m_db);
}

void Database::Begin() {
    if (m_inTransaction) {
        throw std::logic_error("A transaction is open already");
    }
    // IMMEDIATE takes the write lock at once, so another writer is met here and not halfway
    // through, at the first write. The flag is set afterwards and stays false if this throws.
    Run("BEGIN IMMEDIATE");
    m_inTransaction = true;
}

// Does nothing without an open transaction. If COMMIT throws, the flag stays set, so that Rollback
// or the destructor can still end the transaction.
void Database::Commit() {
    if (m_inTransaction) {
        Run("COMMIT");
        m_inTransaction = false;
    }
}

void Database::Rollback() {
    if (m_inTransaction) {
        // Cleared first, because SQLite may have rolled back by itself after a serious error;
        // ROLLBACK then fails, and the flag must not stay set.
        m_inTransaction = false;
        Run("ROLLBACK");
    }
}

// Statements are kept under their SQL text for the life of the connection, so pass changing values
// as bindings, or each new text adds an entry. Only the first statement in sql is compiled.
sqlite3_stmt* Database::Prepared(std::string_view sql) {
    if (const auto found = m_statements.find(sql); found != m_statements.end()) {
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        Fail(sql);
    }
    m_statements.emplace(std::string(sql), statement);
    return statement;
}

// The callback must not run the same SQL again, since both calls would share one cached statement.
int Database::Step(std::string_view sql, const std::vector<Value>& values,
                   const std::function<void(const Row&)>* each) {
    sqlite3_stmt* statement = Prepared(sql);
    // Needed when a callback threw during an earlier call and left the statement partway, as
    // SQLite refuses to bind to one that is still running. Clearing the bindings makes parameters
    // without a value NULL instead of keeping the last call's.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (int index = 0; index < static_cast<int>(values.size()); ++index) {
        // SQLite counts parameters from 1, though the columns read through Row count from 0.
        const int slot = index + 1;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::nullptr_t>) {
                    sqlite3_bind_null(statement, slot);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    sqlite3_bind_int64(statement, slot, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    sqlite3_bind_double(statement, slot, value);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not
                    // depend on how long values lives.
                    sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_blob(statement, slot, value.Bytes.data(), static_cast<int>(value.Bytes.size()),
                                      SQLITE_TRANSIENT);
                }
            },
            values[index]);
    }
    const Row row(statement);
    for (;;) {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_DONE) {
            break;
        }
        if (result != SQLITE_ROW) {
            // Resetting ends the failed run, so that it holds no locks. The error message remains
            // for Fail to read.
            sqlite3_reset(statement);
            Fail(sql);
        }
        if (each) {
            (*each)(row);
        }
    }
    sqlite3_reset(statement);
    // Counts the rows of the latest INSERT, UPDATE or DELETE. A SELECT does not change the figure,
    // so ignore it after a query. Rows removed by a cascade are not included.
    return sqlite3_changes(m_db);
}

void Database::Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("The database refused \"{}\": {}", what, sqlite3_errmsg(m_db)));
}

} // namespace Server
