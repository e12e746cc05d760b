#include "state/EventSwitches.hpp"

#include "state/ServerJson.hpp"

std::optional<EventSwitches::EventCoins> EventSwitches::ReadEventCoins(std::string_view reply) {
    const auto object = ServerJson::Object(reply);
    if (!object) return std::nullopt;
    const auto percent = ServerJson::Number(*object, "percent");
    const auto active = ServerJson::Bool(*object, "active");
    const auto iconActive = ServerJson::Bool(*object, "iconactive");
    if (!percent || !active || !iconActive) return std::nullopt;
    return EventCoins{*percent, *active, *iconActive};
}

std::optional<EventSwitches::HotTime> EventSwitches::ReadHotTime(std::string_view reply) {
    const auto object = ServerJson::Object(reply);
    if (!object) return std::nullopt;
    const auto gold = ServerJson::Integer(*object, "hottimegold");
    const auto emergency = ServerJson::Integer(*object, "emergency");
    if (!gold || !emergency) return std::nullopt;
    return HotTime{*gold, *emergency};
}

std::optional<int64_t> EventSwitches::ReadAdEvent(std::string_view reply) {
    const auto object = ServerJson::Object(reply);
    if (!object) return std::nullopt;
    return ServerJson::Integer(*object, "adevent");
}
