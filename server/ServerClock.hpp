#pragma once
// ServerClock: the server's idea of now, in its local time zone: the "time.php" text (day stamp and
// date-time), the weekday of "week.php" and the dates of mail. Tests may give it another source.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace server {

class ServerClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    explicit ServerClock(Source source = {}) : m_source(std::move(source)) {}

    [[nodiscard]] int64_t UnixSeconds() const;
    // The day stamp: whole local days since 2023-04-27, so every day has its own number.
    [[nodiscard]] int64_t Day() const;
    // 0 Sunday .. 6 Saturday.
    [[nodiscard]] int Weekday() const;
    [[nodiscard]] std::string TimeReply() const;
    // "yyyy-MM-dd HH:mm:ss" in local time.
    [[nodiscard]] static std::string DateTimeText(int64_t unixSeconds);

private:
    [[nodiscard]] static int64_t DayOf(int64_t unixSeconds);

    Source m_source;
};

}  // namespace server
