#pragma once
// GameServer: the game's HTTP server (every endpoint under /velmire/api/) over its SQLite file.
// velmire-server runs one alone; the game starts one inside its own process on a free loopback
// port when no server address is set. Requests for an account carry its secret in the header
// "X-Velmire-Secret" (see ServerAccess).
#include "server/ServerClock.hpp"

#include <memory>
#include <optional>
#include <string>

namespace server {

struct GameServerOptions {
    // Worker threads. A keep-alive connection holds one while it is open, so size this to the
    // connections expected at once (the game itself opens a few).
    int Threads = 16;
    // The nickname ban list, entries separated by "," (the same list the client checks).
    std::string BanList;
    // Where now comes from (tests); the system clock when empty.
    ServerClock::Source Clock;
};

class GameServer {
public:
    GameServer();
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens (creating) the database and starts serving; port 0 takes a free one. The bound port,
    // or nothing when the database or the address cannot be opened.
    [[nodiscard]] std::optional<int> Start(const std::string& dbPath, const std::string& host, int port,
                                           GameServerOptions options = {});
    // Stops serving and waits for the workers; safe to call when not running.
    void Stop();
    [[nodiscard]] bool Running() const { return m_running != nullptr; }

private:
    struct Instance;
    std::unique_ptr<Instance> m_running;
};

}  // namespace server
