#pragma once
// ServerTimeReply: the text of "time.php". Its second "-"-separated piece is the ServerDay, a day
// stamp that is new on every new server day; its seventh ">"-separated piece is the server's date
// and time ("MM/DD/YYYY/HH:MM:SS" followed by a line break tag), read as whole seconds from the
// ServerEpoch. Each reader gives nothing for a reply it cannot read.
#include <cstdint>
#include <optional>
#include <string_view>

using ServerDay = int64_t;

class ServerTimeReply {
public:
    // ServerEpoch: 2023-04-27 12:00:00.
    static constexpr int kEpochYear = 2023;
    static constexpr int kEpochMonth = 4;
    static constexpr int kEpochDay = 27;
    static constexpr int kEpochHour = 12;

    [[nodiscard]] static std::optional<ServerDay> Day(std::string_view reply);
    [[nodiscard]] static std::optional<int64_t> SecondsSinceEpoch(std::string_view reply);
};
