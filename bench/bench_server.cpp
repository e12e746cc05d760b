// Load on the game server over loopback: 50 players, each uploading a 25 KB save every 100 ms and
// polling "time.php" and "menu_status.json" every 25 ms on one kept-open connection. The benchmark
// runs for as long as Google Benchmark keeps iterating (one iteration = 100 ms of load), so the
// CI smoke run is short and `--benchmark_min_time=20` gives the 20 s figure. Afterwards every
// player's last acknowledged upload must be the save the server hands back.
#include "engine/Log.hpp"
#include "server/GameServer.hpp"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int kPlayers = 50;
constexpr size_t kSaveBytes = 25 * 1024;               // Base64 text of one upload
constexpr auto kTick = std::chrono::milliseconds(25);  // poll period
constexpr int kTicksPerUpload = 4;                     // one upload every 100 ms
constexpr auto kIteration = std::chrono::milliseconds(100);
constexpr int kServerThreads = 64;  // one per kept-open connection, with room to spare

using Clock = std::chrono::steady_clock;

// The text follows from player and sequence alone. The check after the run can therefore rebuild
// the expected save instead of keeping a copy of each upload.
std::string SaveText(int player, int64_t sequence) {
    std::string text = "P" + std::to_string(player) + "S" + std::to_string(sequence) + "A";
    text.resize(kSaveBytes, 'A');  // letters only, a multiple of 4: valid Base64
    return text;
}

// One simulated player and its measurements. Index, Id and Secret are set before the thread
// starts; after that only the player's own thread touches the struct until it is joined, so no
// lock is needed.
struct Player {
    int Index = 0;
    std::string Id;
    std::string Secret;
    std::vector<double> Latencies;  // ms
    int64_t Requests = 0;
    int64_t Failures = 0;
    // Sequence number of the newest upload answered with 200; -1 while there is none, and the
    // final check then skips the player.
    int64_t LastAcknowledged = -1;
};

std::string FormBody(const httplib::Params& fields) {
    return httplib::detail::params_to_query_str(fields);
}

// Body of one player's thread, with a connection of its own. It looks at running once per tick, so
// after a stop it still finishes the requests of the current tick and its last sleep.
void Play(Player& player, int port, const std::atomic<bool>& running) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const httplib::Headers headers{{"X-Velmire-Secret", player.Secret}};
    // Times one request and counts it. Failed requests add a latency too, so the percentiles cover
    // them as well.
    const auto timed = [&](auto&& request) {
        const auto start = Clock::now();
        const bool ok = request();
        player.Latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++player.Requests;
        if (!ok) ++player.Failures;
        return ok;
    };
    // Players do not move in step: each starts at its own point of the upload period.
    auto next = Clock::now() + kTick * kTicksPerUpload * player.Index / kPlayers;
    // The offsets are 2 ms apart: player 0 starts at once and player 49 after 98 ms, which spreads
    // the uploads over the 100 ms period.
    std::this_thread::sleep_until(next);
    for (int64_t tick = 0; running; ++tick) {
        // Ticks 0, 4, 8 and so on upload, with sequences 0, 1, 2.
        if (tick % kTicksPerUpload == 0) {
            const int64_t sequence = tick / kTicksPerUpload;
            const std::string body = FormBody({{"name", "p"},
                                               {"google_id", player.Id},
                                               {"data", SaveText(player.Index, sequence)},
                                               {"time", "2026-12-26 09:00:00 AM"},
                                               {"inside_id", "BENCHDEVICE"}});
            const bool ok = timed([&] {
                auto result =
                    client.Post("/velmire/api/save_data.php", headers, body, "application/x-www-form-urlencoded");
                // The result is empty when no response came back, so it is tested before the
                // status is read.
                return result && result->status == 200;
            });
            // A failed upload leaves the earlier number in place.
            if (ok) player.LastAcknowledged = sequence;
        }
        for (const char* poll : {"/velmire/api/time.php", "/velmire/api/menu_status.json"})
            timed([&] {
                auto result = client.Get(poll, headers);
                return result && result->status == 200;
            });
        // Advances from the planned time, not from now. After a slow request the sleep returns at
        // once and the thread catches up, so a slow server does not lower the offered load.
        next += kTick;
        std::this_thread::sleep_until(next);
    }
}

// Takes the value at index fraction * size: for ten values and 0.50 that is index 5, the sixth
// smallest. The min keeps a fraction of 1 inside the vector. nth_element reorders the caller's
// values, which does not disturb later calls.
double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    std::nth_element(values.begin(), values.begin() + at, values.end());
    return values[at];
}

void ServerLoad(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    // The process id keeps runs at the same time apart, and the removal below clears what an
    // earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("velmire-bench-server-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    server::GameServer gameServer;
    server::GameServerOptions options;
    options.Threads = kServerThreads;
    // Port 0 lets the system pick a free port, which Start returns.
    const auto port = gameServer.Start((folder / "server.db").string(), "127.0.0.1", 0, options);
    if (!port) {
        state.SkipWithError("the server did not start");
        return;
    }

    // Sized once and not grown afterwards, because each thread holds a reference to its element.
    std::vector<Player> players(kPlayers);
    httplib::Client setup("127.0.0.1", *port);
    for (int i = 0; i < kPlayers; ++i) {
        players[i].Index = i;
        players[i].Id = "bench-player-" + std::to_string(i);
        players[i].Secret = "bench-secret-" + std::to_string(i);
        const std::string path = "/velmire/api/smart_user.php?name=Bench" + std::to_string(i) +
                                 "&google_id=" + players[i].Id + "&inside_id=BENCHDEVICE";
        // Registers each account with its secret before the load starts, so these requests stay
        // out of the measurements.
        auto result = setup.Get(path.c_str(), httplib::Headers{{"X-Velmire-Secret", players[i].Secret}});
        if (!result || result->status != 200) {
            state.SkipWithError("registration failed");
            return;
        }
    }

    std::atomic<bool> running = true;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    // std::thread copies its arguments; the reference wrappers make each thread write to its own
    // element and see the shared flag.
    for (auto& player : players) threads.emplace_back(Play, std::ref(player), *port, std::cref(running));
    // The load runs in the player threads, and this loop only sets how long it lasts.
    for (auto _ : state) std::this_thread::sleep_for(kIteration);
    // Must come before the joins, since the threads end on nothing else.
    running = false;
    for (auto& thread : threads) thread.join();
    // Taken after the joins, so the requests finished while stopping are matched by the time they
    // took.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> latencies;
    int64_t requests = 0, failures = 0, lost = 0;
    for (auto& player : players) {
        latencies.insert(latencies.end(), player.Latencies.begin(), player.Latencies.end());
        requests += player.Requests;
        failures += player.Failures;
        if (player.LastAcknowledged < 0) continue;
        // All player threads have ended here, so no newer upload can replace the save between the
        // count and this read.
        auto result = setup.Get(("/velmire/api/load_data.php?google_id=" + player.Id).c_str(),
                                httplib::Headers{{"X-Velmire-Secret", player.Secret}});
        if (!result || result->body != SaveText(player.Index, player.LastAcknowledged)) ++lost;
    }
    gameServer.Stop();
    // The folder holds the server's database, so it goes only after Stop.
    std::filesystem::remove_all(folder);

    state.counters["requests_per_s"] = static_cast<double>(requests) / seconds;
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["requests"] = static_cast<double>(requests);
    state.counters["failed"] = static_cast<double>(failures);
    state.counters["lost_uploads"] = static_cast<double>(lost);
    if (lost > 0) state.SkipWithError("an acknowledged upload was not the one the server returned");
}
}  // namespace

// The measuring thread mostly sleeps and uses almost no CPU time. Real time makes the iteration
// count follow the wall clock instead.
BENCHMARK(ServerLoad)->UseRealTime()->Unit(benchmark::kMillisecond);
