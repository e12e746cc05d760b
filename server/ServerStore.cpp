/*
 * Opens the SQLite store, fills in its tables and default switches, and runs callers' callbacks
 * inside transactions. Open wraps one writer connection and sends the schema through Write, so a
 * failure part way leaves no half-made set of tables. Writes queue on one mutex held for the whole
 * transaction, while each Read borrows a connection of its own from a pool that grows when it is
 * empty. The static helpers work on the connection a callback was given, so they join the caller's
 * transaction and take no lock themselves.
 */
#include "server/ServerStore.hpp"

#include "engine/Log.hpp"

namespace server {
namespace {
// Runs at each start, so every statement has IF NOT EXISTS. That also means an existing table is
// left as it is: a column added here does not reach a file that already has the table. nickname is
// UNIQUE but may be NULL, and SQLite lets many rows hold NULL, so accounts without a name do not
// collide. The two-column key of coupon_claims allows one claim per account and code.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
    google_id   TEXT PRIMARY KEY,
    secret_hash BLOB NOT NULL,
    nickname    TEXT UNIQUE,
    inside_id   TEXT NOT NULL DEFAULT '',
    suspended   INTEGER NOT NULL DEFAULT 0,
    chat_ban    INTEGER NOT NULL DEFAULT 0,
    created     INTEGER NOT NULL,
    registered  INTEGER
);
CREATE TABLE IF NOT EXISTS saves(
    google_id TEXT PRIMARY KEY REFERENCES accounts(google_id),
    name      TEXT NOT NULL,
    data      TEXT NOT NULL,
    time_text TEXT NOT NULL,
    saved     INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS mail(
    idx        INTEGER PRIMARY KEY AUTOINCREMENT,
    google_id  TEXT NOT NULL,
    title      TEXT NOT NULL,
    item       INTEGER NOT NULL,
    item_count INTEGER NOT NULL,
    expires    INTEGER NOT NULL,
    claimed    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS mail_by_account ON mail(google_id, claimed);
CREATE TABLE IF NOT EXISTS coupons(
    code    TEXT PRIMARY KEY,
    title   TEXT NOT NULL,
    expires INTEGER
);
CREATE TABLE IF NOT EXISTS coupon_rewards(
    code       TEXT NOT NULL REFERENCES coupons(code),
    item       INTEGER NOT NULL,
    item_count INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS coupon_claims(
    code      TEXT NOT NULL,
    google_id TEXT NOT NULL,
    claimed   INTEGER NOT NULL,
    PRIMARY KEY(code, google_id)
);
CREATE TABLE IF NOT EXISTS stage_records(
    google_id TEXT PRIMARY KEY REFERENCES accounts(google_id),
    stage     INTEGER NOT NULL,
    costume   INTEGER NOT NULL,
    updated   INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS ride_records(
    google_id   TEXT PRIMARY KEY REFERENCES accounts(google_id),
    damage      REAL NOT NULL,
    damage_text TEXT NOT NULL,
    updated     INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS switches(
    key   TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS maintenance_pass(
    address TEXT PRIMARY KEY
);
)sql";

// A fresh server lets everyone play: no maintenance, every menu open, events on.
constexpr std::pair<const char*, const char*> kDefaultSwitches[] = {
    {"test", "0"},
    {"version", "1.3.0"},
    {"sub_version", ""},
    {"test_text", "서버 점검 중입니다. 잠시 후 다시 접속해 주세요."},
    {"main.menu1", "1"},
    {"main.menu2", "1"},
    {"main.menu3", "1"},
    {"main.menu4", "1"},
    {"main.menu5", "1"},
    {"main.menu6", "1"},
    {"sub.menu1", "1"},
    {"sub.menu2", "1"},
    {"sub.menu3", "1"},
    {"sub.menu4", "1"},
    {"sub.menu5", "1"},
    {"sub.menu6", "1"},
    {"sub.menu7", "1"},
    {"sub.menu8", "1"},
    {"sub.menu9", "1"},
    {"sub.menu10", "1"},
    {"event.percent", "100"},  // hundredths of a per cent per kill
    {"event.active", "1"},
    {"event.iconactive", "1"},
    {"event.adevent", "0"},
    {"event.hottimegold", "1"},
    {"event.emergency", "0"},
};
}  // namespace

std::unique_ptr<ServerStore> ServerStore::Open(const std::string& path) {
    auto writer = ServerDatabase::Open(path);
    if (!writer) return nullptr;
    std::unique_ptr<ServerStore> store(new ServerStore(path, std::move(writer)));
    try {
        store->Write([](ServerDatabase& db) {
            db.Execute(kSchema);
            // OR IGNORE keeps a value that was changed earlier; only keys absent from the file get
            // their default.
            for (const auto& [key, value] : kDefaultSwitches)
                db.Run("INSERT OR IGNORE INTO switches(key, value) VALUES(?, ?)", std::string_view(key),
                       std::string_view(value));
        });
    } catch (const StoreError& e) {
        engine::Log::Error("server: cannot create the tables: {}", e.what());
        return nullptr;
    }
    return store;
}

// fn runs with m_writeLock held, and the mutex is not recursive, so fn must not call Write again;
// it should use the connection it is given.
void ServerStore::Write(const std::function<void(ServerDatabase&)>& fn) {
    std::lock_guard lock(m_writeLock);
    // IMMEDIATE takes SQLite's write lock at once, so a callback that reads first and writes later
    // cannot fail at the step from reader to writer. It stands outside the try because a failed
    // BEGIN leaves nothing to roll back.
    m_writer->Execute("BEGIN IMMEDIATE");
    try {
        fn(*m_writer);
        // COMMIT is inside the try, so a failing commit is rolled back too and the writer is free
        // for the next BEGIN.
        m_writer->Execute("COMMIT");
    } catch (...) {
        try {
            m_writer->Execute("ROLLBACK");
        } catch (const StoreError&) {
            // SQLite already rolled back on its own (for instance after a full disk).
        }
        throw;
    }
}

// The transaction gives all queries in fn the same snapshot, even when the writer commits between
// two of them.
void ServerStore::Read(const std::function<void(ServerDatabase&)>& fn) {
    auto reader = TakeReader();
    reader->Execute("BEGIN");
    try {
        fn(*reader);
        reader->Execute("COMMIT");
    } catch (...) {
        try {
            reader->Execute("ROLLBACK");
        } catch (const StoreError&) {
        }
        // The connection goes back to the pool on failure as well, after the rollback has ended
        // its transaction.
        GiveReader(std::move(reader));
        throw;
    }
    GiveReader(std::move(reader));
}

// The lock covers only the pool. A new connection is opened after it is released, so a slow open
// does not hold up other readers. The pool thus grows to the largest number of reads that ran at
// once.
std::unique_ptr<ServerDatabase> ServerStore::TakeReader() {
    {
        std::lock_guard lock(m_poolLock);
        if (!m_readers.empty()) {
            auto reader = std::move(m_readers.back());
            m_readers.pop_back();
            return reader;
        }
    }
    auto reader = ServerDatabase::Open(m_path);
    if (!reader) throw StoreError("cannot open a reader connection");
    return reader;
}

void ServerStore::GiveReader(std::unique_ptr<ServerDatabase> reader) {
    std::lock_guard lock(m_poolLock);
    m_readers.push_back(std::move(reader));
}

// A key that does not exist and a key stored with empty text both give the empty string;
// IsSwitchKey tells them apart.
std::string ServerStore::Switch(ServerDatabase& db, std::string_view key) {
    auto query = db.Query("SELECT value FROM switches WHERE key = ?", key);
    return query.Next() ? query.Text(0) : std::string();
}

// Creates the row when the key is new, so a caller that wants to accept known keys only has to ask
// IsSwitchKey first.
void ServerStore::SetSwitch(ServerDatabase& db, std::string_view key, std::string_view value) {
    db.Run("INSERT INTO switches(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value", key,
           value);
}

bool ServerStore::IsSwitchKey(ServerDatabase& db, std::string_view key) {
    auto query = db.Query("SELECT 1 FROM switches WHERE key = ?", key);
    return query.Next();
}

// idx and claimed are left to the table: the next number and 0, unclaimed. The mail table has no
// foreign key, so the insert does not check that the account exists.
void ServerStore::AddMail(ServerDatabase& db, std::string_view googleId, std::string_view title, int item,
                          int64_t count, int64_t expires) {
    db.Run("INSERT INTO mail(google_id, title, item, item_count, expires) VALUES(?, ?, ?, ?, ?)", googleId, title, item,
           count, expires);
}

}  // namespace server
