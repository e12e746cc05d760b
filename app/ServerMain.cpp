// velmire-server: the game server alone (--listen HOST:PORT --db FILE), or one administrative
// command against its database (--db FILE COMMAND ...).
#include "engine/Log.hpp"
#include "server/GameServer.hpp"
#include "server/ServerAdmin.hpp"

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kStandaloneThreads = 64;  // keep-alive connections served at once

struct CommandLine {
    std::string Listen;
    std::string Db;
    std::string BanListFile;
    int Threads = kStandaloneThreads;
    std::vector<std::string> Command;
    bool Valid = true;
};

// Options are read until the first bare word. From there on every argument belongs to the command,
// even one that starts with "--", so the command gets its own options untouched.
CommandLine Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A known option in last place has no value, so it misses its own branch and ends in the
        // "--" branch, which makes the line invalid.
        const bool hasValue = i + 1 < argc;
        if (!line.Command.empty()) {
            line.Command.push_back(arg);
        } else if (arg == "--listen" && hasValue) {
            line.Listen = argv[++i];
        } else if (arg == "--db" && hasValue) {
            line.Db = argv[++i];
        } else if (arg == "--ban-list" && hasValue) {
            line.BanListFile = argv[++i];
        } else if (arg == "--threads" && hasValue) {
            // atoi gives 0 for text that is not a number, so the check below refuses that too.
            line.Threads = std::atoi(argv[++i]);
            if (line.Threads <= 0) line.Valid = false;
        } else if (arg.starts_with("--")) {
            line.Valid = false;
        } else {
            line.Command.push_back(arg);
        }
    }
    // The two emptiness tests are equal when both or neither of --listen and a command are given.
    // Exactly one of them must be there, and the database always.
    if (line.Db.empty() || line.Listen.empty() == line.Command.empty()) line.Valid = false;
    return line;
}

// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Serve(const CommandLine& line) {
    // Splits at the last colon, so a host may contain colons itself: "[::1]:8080" gives "[::1]"
    // and 8080. Without a colon the port is -1 and is refused below.
    const size_t colon = line.Listen.rfind(':');
    const int port = colon == std::string::npos ? -1 : std::atoi(line.Listen.c_str() + colon + 1);
    if (port <= 0 || port > 65535) {
        engine::Log::Error("--listen wants HOST:PORT");
        return 2;
    }
    server::GameServerOptions options;
    options.Threads = line.Threads;
    if (!line.BanListFile.empty()) {
        const auto list = ReadFile(line.BanListFile);
        if (!list) {
            engine::Log::Error("cannot read the ban list");
            return 1;
        }
        options.BanList = *list;
    }

    // Block the stop signals before any thread starts, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A stop signal that arrives during Start therefore stays
    // pending until sigwait takes it, where its default action would end the process before Stop
    // runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::GameServer gameServer;
    if (!gameServer.Start(line.Db, line.Listen.substr(0, colon), port, options)) return 1;
    int received = 0;
    sigwait(&stopSignals, &received);
    engine::Log::Info("server: stopping");
    gameServer.Stop();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = Parse(argc, argv);
    if (!line.Valid) {
        engine::Log::Error("{}", server::ServerAdmin::Usage());
        return 2;
    }
    if (!line.Command.empty()) {
        const int result = server::ServerAdmin::Run(line.Db, line.Command);
        // Result 2 is the code for wrong usage, as in main itself, so the usage text goes with it.
        if (result == 2) engine::Log::Error("{}", server::ServerAdmin::Usage());
        return result;
    }
    return Serve(line);
}
