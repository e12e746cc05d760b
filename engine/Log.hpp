#pragma once
// Log: the one logger. Lines go to standard error; tests can capture them. Debug lines are off by
// default. Never pass account ids, tokens or save content.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

class Log {
public:
    template <class... Args>
    static void Debug(std::string_view format, Args&&... args) {
        if (s_debugEnabled) Write(LogLevel::Debug, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(std::string_view format, Args&&... args) {
        Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warn(std::string_view format, Args&&... args) {
        Write(LogLevel::Warn, Format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(std::string_view format, Args&&... args) {
        Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
    }

    static void SetDebugEnabled(bool enabled) { s_debugEnabled = enabled; }
    [[nodiscard]] static bool DebugEnabled() { return s_debugEnabled; }
    static void SetQuiet(bool quiet) { s_quiet = quiet; }

    // "{}" is replaced by the next argument, streamed.
    template <class... Args>
    [[nodiscard]] static std::string Format(std::string_view format, Args&&... args) {
        std::ostringstream out;
        (FormatOne(out, format, args), ...);
        out << format;
        return out.str();
    }

    static void Write(LogLevel level, const std::string& line);

private:
    template <class T>
    static void FormatOne(std::ostringstream& out, std::string_view& format, const T& value) {
        const size_t at = format.find("{}");
        if (at == std::string_view::npos) return;
        out << format.substr(0, at) << value;
        format.remove_prefix(at + 2);
    }

    friend class LogCapture;
    static inline bool s_debugEnabled = false;
    static inline bool s_quiet = false;
    static inline std::vector<std::vector<std::pair<LogLevel, std::string>>*> s_captures;
};

// Collects every line written while it lives (tests read them); lines still reach stderr.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return m_lines; }
    [[nodiscard]] int Count(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view text) const;

private:
    std::vector<std::pair<LogLevel, std::string>> m_lines;
};

}  // namespace engine
