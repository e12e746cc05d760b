#pragma once
// CommandLine: the options of `velmire`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool Headless = false;
    double Seconds = 0;  // game seconds to run; 0 = until quit
    std::string Screenshot;
    std::filesystem::path DataDir;
    std::string Server;  // empty: start the embedded server
    uint64_t Seed = 0;
    bool SeedGiven = false;
    bool Help = false;

    // Empty with an error line on a bad option.
    [[nodiscard]] static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    [[nodiscard]] static std::filesystem::path DefaultDataDir();
    static constexpr const char* kUsage =
        "usage: velmire [--headless] [--seconds N] [--screenshot FILE] [--data-dir DIR] [--server URL] [--seed N]";
};
