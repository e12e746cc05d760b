#pragma once
// ServerDatabase: one SQLite connection with its prepared statements kept for reuse. Every value
// reaches SQL through a bound parameter. SQLite failures are not expected outcomes: they throw
// StoreError, which the request guard turns into a 500 and the transaction helper rolls back.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace server {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ConnectionDeleter {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const noexcept { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A cached statement in use: binds on creation, resets when it goes out of scope.
class SqlQuery {
public:
    SqlQuery(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement) {}
    SqlQuery(SqlQuery&& other) noexcept : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)) {}
    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;
    SqlQuery& operator=(SqlQuery&&) = delete;
    ~SqlQuery();

    void Bind(int index, std::string_view text);
    void Bind(int index, int64_t value);
    void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
    void Bind(int index, double value);
    void Bind(int index, std::nullopt_t);

    // Steps once; true while a row is available.
    bool Next();
    [[nodiscard]] std::string Text(int column) const;
    [[nodiscard]] int64_t Int(int column) const;
    [[nodiscard]] double Real(int column) const;
    [[nodiscard]] bool IsNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement;
};

class ServerDatabase {
public:
    // Opens (creating) the file in WAL mode with a busy time-out; empty on failure.
    static std::unique_ptr<ServerDatabase> Open(const std::string& path);

    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    // Plain statements without parameters (schema, BEGIN, COMMIT).
    void Execute(const char* sql);

    template <class... Args>
    [[nodiscard]] SqlQuery Query(std::string_view sql, const Args&... args) {
        SqlQuery query(m_db.get(), Prepared(sql));
        int index = 0;
        (query.Bind(++index, args), ...);
        return query;
    }

    // Runs a statement that returns no rows; the number of rows it changed.
    template <class... Args>
    int Run(std::string_view sql, const Args&... args) {
        auto query = Query(sql, args...);
        query.Next();
        return sqlite3_changes(m_db.get());
    }

    [[nodiscard]] int64_t LastInsertId() const { return sqlite3_last_insert_rowid(m_db.get()); }

private:
    explicit ServerDatabase(sqlite3* db) : m_db(db) {}
    sqlite3_stmt* Prepared(std::string_view sql);

    std::unique_ptr<sqlite3, ConnectionDeleter> m_db;
    std::unordered_map<std::string, Statement> m_statements;
};

}  // namespace server
