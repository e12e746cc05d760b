/*
 * Turns the argument list into a CommandLine in one pass from left to right, where an option that
 * needs a value also consumes the argument after it. The default data folder is filled in first,
 * so --data-dir simply replaces it. The first bad option ends the pass with a message in error and
 * an empty result.
 */
#include "CommandLine.hpp"

#include <charconv>
#include <cstdlib>

namespace {
// The whole text must be a number: for "5s" the parse stops at the "s", end falls short of the
// text's end and the result is false. The out >= 0 test refuses negative values and also NaN,
// which compares false.
bool ParseNumber(const std::string& text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}
// For an unsigned type from_chars takes no minus sign, so "-1" fails, and a value beyond 64 bits
// comes back as an error in ec.
bool ParseNumber(const std::string& text, uint64_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}
}  // namespace

std::filesystem::path CommandLine::DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmire";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "velmire";
    return std::filesystem::current_path() / "velmire-data";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    line.DataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i past the value, so the loop does not read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            line.Headless = true;
        } else if (arg == "--help" || arg == "-h") {
            line.Help = true;
        } else if (arg == "--seconds") {
            if (!value(text) || !ParseNumber(text, line.Seconds)) return error = "--seconds needs a number", std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(line.Screenshot)) return error = "--screenshot needs a file", std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(text)) return error = "--data-dir needs a folder", std::nullopt;
            line.DataDir = text;
        } else if (arg == "--server") {
            if (!value(line.Server)) return error = "--server needs a URL", std::nullopt;
        } else if (arg == "--seed") {
            if (!value(text) || !ParseNumber(text, line.Seed)) return error = "--seed needs a whole number", std::nullopt;
            // Tells an explicit "--seed 0" apart from no seed at all.
            line.SeedGiven = true;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return line;
}
