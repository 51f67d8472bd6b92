#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

// The stand-in's world on disk: one SQLite file. Every statement is prepared once and takes its values as bound
// parameters, never as text pasted into the SQL. Work happens in transactions that the server opens around each thing
// it handles, so that what a client was told is on disk before the answer leaves.
class Database {
public:
    // Bytes to be stored as they are; other strings are bound as text.
    struct Blob {
        std::string Bytes;
    };
    // A value to bind. An empty optional binds NULL.
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string, Blob>;

    // One row of a result, by column index.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        bool IsNull(int column) const;
        int64_t Int(int column) const;
        double Real(int column) const;
        // Text and blobs alike.
        std::string Text(int column) const;
        std::optional<int64_t> OptionalInt(int column) const;
        std::optional<std::string> OptionalText(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    // Throws when the file cannot be opened or its tables cannot be made.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs a statement that returns no rows, or whose rows are of no interest. Returns the rows changed.
    template <class... Args>
    int Run(std::string_view sql, const Args&... args) {
        return Step(sql, {ToValue(args)...}, nullptr);
    }
    // Calls `each` with every row.
    template <class Each, class... Args>
    void ForEach(std::string_view sql, Each&& each, const Args&... args) {
        const std::function<void(const Row&)> callback = std::forward<Each>(each);
        Step(sql, {ToValue(args)...}, &callback);
    }
    // The first column of the first row, if there is one and it is not NULL.
    template <class... Args>
    std::optional<int64_t> Int(std::string_view sql, const Args&... args) {
        std::optional<int64_t> result;
        ForEach(
            sql, [&](const Row& row) { result = result ? result : row.OptionalInt(0); }, args...);
        return result;
    }
    template <class... Args>
    std::optional<std::string> Text(std::string_view sql, const Args&... args) {
        std::optional<std::string> result;
        ForEach(
            sql, [&](const Row& row) { result = result ? result : row.OptionalText(0); }, args...);
        return result;
    }
    int64_t LastInsertID() const;

    // Transactions do not nest: Begin inside one is a mistake and throws.
    void Begin();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    // Runs `work` in a transaction of its own, or inside the one that is open. Rolls back and rethrows on a throw.
    template <class Work>
    void Transact(Work&& work) {
        if (m_inTransaction) {
            work();
            return;
        }
        Begin();
        try {
            work();
        } catch (...) {
            Rollback();
            throw;
        }
        Commit();
    }

private:
    static Value ToValue(std::nullptr_t) { return nullptr; }
    static Value ToValue(bool value) { return int64_t{value}; }
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    static Value ToValue(T value) {
        return static_cast<int64_t>(value);
    }
    static Value ToValue(double value) { return value; }
    static Value ToValue(float value) { return double{value}; }
    static Value ToValue(std::string_view value) { return std::string(value); }
    static Value ToValue(const std::string& value) { return value; }
    static Value ToValue(const char* value) { return std::string(value); }
    static Value ToValue(const Blob& value) { return value; }
    template <class T>
    static Value ToValue(const std::optional<T>& value) {
        return value ? ToValue(*value) : Value(nullptr);
    }

    sqlite3_stmt* Prepared(std::string_view sql);
    int Step(std::string_view sql, const std::vector<Value>& values, const std::function<void(const Row&)>* each);
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* m_db = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
    bool m_inTransaction = false;
};

} // namespace Server
