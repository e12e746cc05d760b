#pragma once
// ServerStore: the server's SQLite file. One writer connection behind a lock (every writing request
// is one IMMEDIATE transaction on it) and a pool of reader connections, which WAL lets run beside
// the writer. Also the switch table and the mail insert that several callers share.
#include "server/ServerDatabase.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class ServerStore {
public:
    // Opens or creates the file and its tables; empty on failure.
    static std::unique_ptr<ServerStore> Open(const std::string& path);

    // One transaction on the writer; rolled back when fn throws (the exception goes on).
    void Write(const std::function<void(ServerDatabase&)>& fn);
    // One read transaction on a pooled reader connection.
    void Read(const std::function<void(ServerDatabase&)>& fn);

    // Switches: maintenance, versions, menus and events, by key ("test", "main.menu1", "event.percent").
    [[nodiscard]] static std::string Switch(ServerDatabase& db, std::string_view key);
    static void SetSwitch(ServerDatabase& db, std::string_view key, std::string_view value);
    [[nodiscard]] static bool IsSwitchKey(ServerDatabase& db, std::string_view key);

    // Puts one mail in an account's box; expires is in Unix seconds.
    static void AddMail(ServerDatabase& db, std::string_view googleId, std::string_view title, int item, int64_t count,
                        int64_t expires);

private:
    explicit ServerStore(std::string path, std::unique_ptr<ServerDatabase> writer)
        : m_path(std::move(path)), m_writer(std::move(writer)) {}

    std::unique_ptr<ServerDatabase> TakeReader();
    void GiveReader(std::unique_ptr<ServerDatabase> reader);

    std::string m_path;
    std::mutex m_writeLock;
    std::unique_ptr<ServerDatabase> m_writer;
    std::mutex m_poolLock;
    std::vector<std::unique_ptr<ServerDatabase>> m_readers;
};

}  // namespace server
