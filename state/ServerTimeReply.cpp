/*
 * Cuts the time reply into pieces by separator and converts the pieces strictly to numbers. Day
 * needs just the second "-" piece, while SecondsSinceEpoch tidies the seventh ">" piece, splits it
 * into date and clock, and checks both before counting. The two readers share no state, so one can
 * succeed on a reply that the other refuses.
 */
#include "state/ServerTimeReply.hpp"

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

namespace {
// Starts with one piece and adds one per separator: "a--b" gives "a", "" and "b", and empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// The entire text must be a decimal integer; a space, a leading "+" or trailing characters give
// nothing.
std::optional<int64_t> Whole(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> InRange(std::string_view text, int64_t low, int64_t high) {
    const auto value = Whole(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}
}  // namespace

std::optional<ServerDay> ServerTimeReply::Day(std::string_view reply) {
    const auto pieces = Split(reply, '-');
    if (pieces.size() < 2) return std::nullopt;
    return Whole(pieces[1]);
}

std::optional<int64_t> ServerTimeReply::SecondsSinceEpoch(std::string_view reply) {
    const auto pieces = Split(reply, '>');
    if (pieces.size() < 7) return std::nullopt;
    std::string line;
    const std::string& raw = pieces[6];
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 3, "<br") == 0) {
            // With the loop's own step this skips the three characters of "<br"; a ">" right after
            // them was already taken by the split.
            i += 2;
        } else if (raw[i] != '\n') {
            // Slashes become dashes so that one split yields month, day, year and clock:
            // "04/28/2023/13:00:05" becomes "04-28-2023-13:00:05".
            line += raw[i] == '/' ? '-' : raw[i];
        }
    }
    const auto date = Split(line, '-');
    if (date.size() < 4) return std::nullopt;
    const auto clock = Split(date[3], ':');
    if (clock.size() < 3) return std::nullopt;
    const auto monthOf = InRange(date[0], 1, 12);
    const auto dayOf = InRange(date[1], 1, 31);
    const auto yearOf = InRange(date[2], 1, 9999);
    const auto hours = InRange(clock[0], 0, 23);
    const auto minutes = InRange(clock[1], 0, 59);
    const auto seconds = InRange(clock[2], 0, 59);
    if (!monthOf || !dayOf || !yearOf || !hours || !minutes || !seconds) return std::nullopt;

    namespace chrono = std::chrono;
    const chrono::year_month_day civil{chrono::year{static_cast<int>(*yearOf)},
                                       chrono::month{static_cast<unsigned>(*monthOf)},
                                       chrono::day{static_cast<unsigned>(*dayOf)}};
    // The ranges above let 02/30 through; the calendar check refuses it.
    if (!civil.ok()) return std::nullopt;
    const chrono::year_month_day epoch{chrono::year{kEpochYear}, chrono::month{kEpochMonth}, chrono::day{kEpochDay}};
    const int64_t days = (chrono::sys_days(civil) - chrono::sys_days(epoch)).count();
    constexpr int64_t kDay = 86400;  // s
    // 04/28/2023 13:00:05 gives 1 * 86400 + (13 - 12) * 3600 + 0 * 60 + 5 = 90005. Times before
    // the epoch come out negative.
    return days * kDay + (*hours - kEpochHour) * 3600 + *minutes * 60 + *seconds;
}
