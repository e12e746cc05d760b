#pragma once
// EventSwitches: the JSON of "event_percent.json". Each poll reads only its own keys, all of them
// before anything is stored, so a reply lacking one of them changes nothing of that poll.
#include <cstdint>
#include <optional>
#include <string_view>

class EventSwitches {
public:
    // The event-switch poll: "percent", "active", "iconactive".
    struct EventCoins {
        double Percent = 0;  // drop chance per kill, hundredths of a per cent
        bool Active = false;
        bool IconActive = false;
        friend bool operator==(const EventCoins&, const EventCoins&) = default;
    };
    // The gold-multiplier poll: "hottimegold", "emergency".
    struct HotTime {
        int64_t Gold = 1;
        int64_t Emergency = 0;
        friend bool operator==(const HotTime&, const HotTime&) = default;
    };

    [[nodiscard]] static std::optional<EventCoins> ReadEventCoins(std::string_view reply);
    [[nodiscard]] static std::optional<HotTime> ReadHotTime(std::string_view reply);
    // The attendance card's advert event switch: "adevent".
    [[nodiscard]] static std::optional<int64_t> ReadAdEvent(std::string_view reply);
};
