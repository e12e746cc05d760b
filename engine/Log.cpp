/*
 * Sends finished lines to standard error and to each live capture, with one mutex guarding both
 * the output and the list of captures. A capture registers its own line list on construction and
 * removes it on destruction, so Write follows pointers only to lists that still exist.
 */
#include "engine/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_logMutex;  // the push service's thread may log too

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard lock(g_logMutex);
    // Captures are fed before the quiet test, so they also receive lines that quiet mode keeps off
    // standard error. Error lines are printed even when quiet.
    for (auto* capture : s_captures) capture->emplace_back(level, line);
    if (!s_quiet || level == LogLevel::Error) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_logMutex);
    // The list holds the address of m_lines, which is why a capture cannot be copied.
    Log::s_captures.push_back(&m_lines);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_logMutex);
    std::erase(Log::s_captures, &m_lines);
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::ranges::count_if(m_lines, [level](const auto& l) { return l.first == level; }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(m_lines, [text](const auto& l) { return l.second.find(text) != std::string::npos; });
}

}  // namespace engine
