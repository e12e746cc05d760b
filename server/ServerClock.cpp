/*
 * Converts the clock's seconds into the day numbers, weekday and texts that replies carry. All
 * calendar work goes through LocalTime, so the process's time zone decides when a day begins.
 * UnixSeconds is where the time source is read, and nothing is cached between calls.
 */
#include "server/ServerClock.hpp"

#include <cstdio>
#include <ctime>

namespace server {
namespace {
// The day the client counts server seconds from (its epoch is 2023-04-27 12:00:00).
constexpr int kEpochYear = 2023;
constexpr unsigned kEpochMonth = 4;
constexpr unsigned kEpochDay = 27;

std::tm LocalTime(int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // The reentrant form fills our own struct, so request threads do not share the library's
    // static one.
    localtime_r(&seconds, &local);
    return local;
}
}  // namespace

int64_t ServerClock::UnixSeconds() const {
    // An empty source falls back to the system clock.
    const auto now = m_source ? m_source() : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

int64_t ServerClock::Day() const {
    return DayOf(UnixSeconds());
}

int64_t ServerClock::DayOf(int64_t unixSeconds) {
    using namespace std::chrono;
    const std::tm local = LocalTime(unixSeconds);
    // Only the calendar date is kept, so days of 23 or 25 hours at a daylight-saving change still
    // count as one. 2023-04-27 23:59 gives 0 and 2023-04-28 00:01 gives 1.
    const sys_days today{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                         day{static_cast<unsigned>(local.tm_mday)}};
    const sys_days epoch{year{kEpochYear} / month{kEpochMonth} / day{kEpochDay}};
    return (today - epoch).count();
}

int ServerClock::Weekday() const {
    return LocalTime(UnixSeconds()).tm_wday;
}

std::string ServerClock::TimeReply() const {
    // The day stamp is the second "-" piece; the date-time line is the seventh ">" piece.
    const int64_t now = UnixSeconds();
    // Date and day number come from the same reading, so midnight cannot fall between them.
    const std::tm t = LocalTime(now);
    char text[256];
    std::snprintf(text, sizeof text,
                  "%04d%02d%02d-%lld-day<br>\n<p>Velmire</p><p>server time</p><br>%02d/%02d/%04d/%02d:%02d:%02d<br>\n",
                  t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, static_cast<long long>(DayOf(now)), t.tm_mon + 1,
                  t.tm_mday, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string ServerClock::DateTimeText(int64_t unixSeconds) {
    const std::tm t = LocalTime(unixSeconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

}  // namespace server
