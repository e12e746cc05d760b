#include "server/GameServer.hpp"

#include "engine/Guard.hpp"
#include "engine/Log.hpp"
#include "server/ServerAccountRoutes.hpp"
#include "server/ServerContext.hpp"
#include "server/ServerMailRoutes.hpp"
#include "server/ServerRankRoutes.hpp"
#include "server/ServerSwitchRoutes.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace server {
namespace {
constexpr size_t kPayloadCap = 2 * 1024 * 1024 + 4096;  // bytes: the save plus the rest of its form
constexpr time_t kIoTimeout = 10;                       // s, for one read or write on a connection
constexpr time_t kKeepAliveTimeout = 5;                 // s an idle connection stays open
constexpr size_t kKeepAliveRequests = 100000;           // requests on one connection before it closes
constexpr int kListenBacklog = 256;                     // pending connections (the library asks for 5)
}  // namespace

struct GameServer::Instance {
    std::unique_ptr<ServerStore> Store;
    std::unique_ptr<ServerContext> Context;
    httplib::Server Http;
    std::unique_ptr<ServerRouter> Router;
    std::thread Thread;
    std::atomic<bool> Ended = false;
};

GameServer::GameServer() = default;

GameServer::~GameServer() {
    Stop();
}

std::optional<int> GameServer::Start(const std::string& dbPath, const std::string& host, int port,
                                     GameServerOptions options) {
    Stop();
    auto running = std::make_unique<Instance>();
    running->Store = ServerStore::Open(dbPath);
    if (!running->Store) return std::nullopt;
    running->Context.reset(
        new ServerContext{*running->Store, ServerClock(std::move(options.Clock)), NicknameRule(options.BanList)});

    auto& http = running->Http;
    const size_t threads = static_cast<size_t>(std::max(options.Threads, 1));
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(kKeepAliveRequests);
    http.set_keep_alive_timeout(kKeepAliveTimeout);
    http.set_read_timeout(kIoTimeout);
    http.set_write_timeout(kIoTimeout);
    http.set_payload_max_length(kPayloadCap);
    int listener = -1;
    http.set_socket_options([&listener](socket_t socket) {
        httplib::default_socket_options(socket);
        listener = socket;
    });

    running->Router = std::make_unique<ServerRouter>(http, *running->Context);
    ServerSwitchRoutes::Register(*running->Router);
    ServerAccountRoutes::Register(*running->Router);
    ServerMailRoutes::Register(*running->Router);
    ServerRankRoutes::Register(*running->Router);

    const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        engine::Log::Error("server: cannot listen on {}:{}", host, port);
        return std::nullopt;
    }
    if (listener >= 0) ::listen(listener, kListenBacklog);
    auto& ended = running->Ended;
    running->Thread = std::thread([&http, &ended] {
        engine::Guard("server listener", [&] { http.listen_after_bind(); });
        ended = true;
    });
    // stop() only takes effect once the loop runs, so Start returns after it does.
    while (!http.is_running() && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Log::Info("server: listening on {}:{}", host, bound);
    m_running = std::move(running);
    return bound;
}

void GameServer::Stop() {
    if (!m_running) return;
    m_running->Http.stop();
    if (m_running->Thread.joinable()) m_running->Thread.join();
    m_running.reset();
}

}  // namespace server
