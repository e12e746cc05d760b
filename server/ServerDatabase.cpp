/*
 * Turns SQLite result codes into StoreError and prepares each SQL text once per connection. A
 * query borrows its statement from the cache, binds its values, is stepped with Next and hands the
 * statement back reset when destroyed. Two live queries with the same text would therefore share
 * one cursor, so the first must end before the second starts.
 */
#include "server/ServerDatabase.hpp"

#include "engine/Log.hpp"

namespace server {
namespace {
constexpr int kBusyTimeout = 5000;  // ms: the admin commands write from another process

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    // The message belongs to the connection's latest call, so nothing else may use the connection
    // before it is read.
    throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db));
}
}  // namespace

SqlQuery::~SqlQuery() {
    // A moved-from query holds null; only the final owner resets.
    if (!m_statement) return;
    // The reset ends the statement's hold on the database. Its result code would only repeat a
    // step error that Next has already thrown.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void SqlQuery::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before Next
    // runs.
    if (sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Fail(m_db, "bind");
}

void SqlQuery::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) Fail(m_db, "bind");
}

void SqlQuery::Bind(int index, double value) {
    if (sqlite3_bind_double(m_statement, index, value) != SQLITE_OK) Fail(m_db, "bind");
}

void SqlQuery::Bind(int index, std::nullopt_t) {
    if (sqlite3_bind_null(m_statement, index) != SQLITE_OK) Fail(m_db, "bind");
}

bool SqlQuery::Next() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(m_db, "step");
}

std::string SqlQuery::Text(int column) const {
    // The text is fetched before its byte count, because the fetch may convert the value. NULL
    // reads as "", so use IsNull to tell them apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement, column)));
}

int64_t SqlQuery::Int(int column) const {
    return sqlite3_column_int64(m_statement, column);
}
double SqlQuery::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}
bool SqlQuery::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::unique_ptr<ServerDatabase> ServerDatabase::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the connection: callers must not use it from two
    // threads at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // SQLite can return a handle even when opening fails, so it is owned before the check and
    // closed on either path.
    std::unique_ptr<ServerDatabase> db(new ServerDatabase(raw));
    if (rc != SQLITE_OK) {
        engine::Log::Error("server: cannot open the database: {}", raw ? sqlite3_errmsg(raw) : "out of memory");
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeout);
    try {
        db->Execute("PRAGMA journal_mode=WAL");
        db->Execute("PRAGMA synchronous=NORMAL");
        // SQLite keeps this setting per connection, so it is repeated at every open.
        db->Execute("PRAGMA foreign_keys=ON");
    } catch (const StoreError& e) {
        engine::Log::Error("server: {}", e.what());
        return nullptr;
    }
    return db;
}

void ServerDatabase::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is SQLite's allocation: it is copied, then freed, before the throw.
        std::string text = message ? message : "unknown";
        sqlite3_free(message);
        throw StoreError("exec: " + text);
    }
}

sqlite3_stmt* ServerDatabase::Prepared(std::string_view sql) {
    auto found = m_statements.find(std::string(sql));
    if (found != m_statements.end()) return found->second.get();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(m_db.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK)
        Fail(m_db.get(), "prepare");
    return m_statements.emplace(std::string(sql), Statement(raw)).first->second.get();
}

}  // namespace server
